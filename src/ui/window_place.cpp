#include "ui/window_place.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/settings.h"
#include "ui/ui_style.h"

namespace corvanda::ui {
namespace {

// No window manager's frame is this thick; Qt may read one while the window is being framed.
constexpr int kThickestFrame = 64;

// The window manager's frame round the window, once it has framed it; an empty one before, and
// while what Qt reads of it cannot be a frame.
QMargins OwnFrame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (!handle || !handle->handle()) return {};
    const QMargins m = handle->frameMargins();
    const bool plausible = std::max({m.left(), m.top(), m.right(), m.bottom()}) <= kThickestFrame &&
                           std::min({m.left(), m.top(), m.right(), m.bottom()}) >= 0;
    return plausible ? m : QMargins();
}

// The frame the window will have: its own once known; before it shows, that of another window of
// the game which the window manager has framed (it frames them all alike), or none.
QMargins LikelyFrame(const QWidget& window) {
    if (const QMargins own = OwnFrame(window); !own.isNull()) return own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window)
            if (const QMargins frame = OwnFrame(*other); !frame.isNull()) return frame;
    return {};
}

QSize OuterSize(const QWidget& window) { return window.size().grownBy(LikelyFrame(window)); }

QPoint CentredPlace(const QWidget& window) { return CentredCorner(window, OuterSize(window)); }

// The screen most of a frame at `frame` would stand on, or null when it would stand on none.
const QScreen* ScreenUnder(const QRect& frame) {
    const QScreen* under = nullptr;
    qint64 most = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->geometry().intersected(frame);
        const qint64 covered = qint64(shared.width()) * shared.height();
        if (covered > most) {
            most = covered;
            under = screen;
        }
    }
    return under;
}

// Enough of the title bar to take hold of the window with the mouse.
constexpr QSize kGrabbable(100, 20);

// One coordinate of the place nearest `wanted` for a frame `length` long, on a side of the free
// area that starts at `start` and is `room` long: the whole frame on the area when it fits;
// when it does not, its corner on the area and `grab` of it with the corner, so that the title
// bar can be reached.
int Nearest(int wanted, int length, int start, int room, int grab) {
    const int last = start + room - (length <= room ? length : std::min(grab, length));
    return std::max(start, std::min(wanted, last));
}

QPoint NearestOnArea(QPoint wanted, QSize outer, const QRect& area) {
    return {Nearest(wanted.x(), outer.width(), area.x(), area.width(), kGrabbable.width()),
            Nearest(wanted.y(), outer.height(), area.y(), area.height(), kGrabbable.height())};
}

// Where the window goes for a stored corner: as near it as keeps the window on the free area of
// the screen it would stand on; nothing when it would stand on no screen (one that is gone).
std::optional<QPoint> ShownPlace(const QWidget& window, QPoint stored) {
    const QRect frame(stored, OuterSize(window));
    if (!ScreenUnder(frame)) return std::nullopt;
    return NearestOnScreen(frame);
}

// Puts the frame's corner at `corner`. Before the window is made, move() asks the window manager
// for just that. Once it is made, Qt turns a move into a place for the client area by the frame
// it knows of, which is none until the window manager has framed the window, so the client
// area is placed by the frame the window will likely have.
void PutFrameAt(QWidget& window, QPoint corner) {
    if (!window.testAttribute(Qt::WA_WState_Created) || !OwnFrame(window).isNull()) {
        window.move(corner);
        return;
    }
    const QMargins frame = LikelyFrame(window);
    window.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window.size()));
}

// Places a window again whenever what Qt knows of its frame changes from the frame its place was
// reckoned by, until the window manager has framed it and given it the focus: only then is the
// frame final (while a window is being framed, Qt may read it inside a frame not yet decorated).
// A move that leaves the frame as it was is no cause, so it never undoes a move made since; once
// done, it never moves a window the person has moved. Ends also when the window hides (a
// platform without frames).
class PlaceWhenFramed : public QObject {
public:
    static constexpr char kName[] = "PlaceWhenFramed";
    using Place = std::function<QPoint(const QWidget&)>;

    PlaceWhenFramed(QWidget& window, Place place)
        : QObject(&window), window_(window), place_(std::move(place)), reckonedBy_(LikelyFrame(window)) {
        setObjectName(kName);
        window.installEventFilter(this);
    }

    // A window placed again before it was framed.
    void Aim(Place place) {
        place_ = std::move(place);
        reckonedBy_ = LikelyFrame(window_);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Hide: deleteLater(); break;
            case QEvent::Show:  // some platforms know the frame as soon as the window is made
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::UpdateRequest: Follow(); break;
            case QEvent::WindowActivate:
                if (!OwnFrame(window_).isNull()) {
                    window_.removeEventFilter(this);
                    Follow();
                    deleteLater();
                }
                break;
            default: break;
        }
        return false;
    }

private:
    void Follow() {
        // A maximised window stands where the window manager puts it; a move would take it out
        // of that state in Qt's eyes alone.
        if (window_.isMaximized() || window_.isFullScreen()) return;
        const QMargins frame = OwnFrame(window_);
        if (frame.isNull() || frame == reckonedBy_) return;
        reckonedBy_ = frame;
        if (const QPoint place = place_(window_); window_.pos() != place) PutFrameAt(window_, place);
    }

    QWidget& window_;
    Place place_;
    QMargins reckonedBy_;
};

// Puts the window where `place` says, and again once its frame is known if it is not yet.
void PlaceByFrame(QWidget& window, const PlaceWhenFramed::Place& place) {
    PutFrameAt(window, place(window));
    if (!OwnFrame(window).isNull()) return;
    if (auto* placer = window.findChild<PlaceWhenFramed*>(PlaceWhenFramed::kName, Qt::FindDirectChildrenOnly))
        placer->Aim(place);
    else
        new PlaceWhenFramed(window, place);
}

// Beside `main` where its screen has room, below it first, then above, right and left; else over
// the top of its client area; and centred when even that is off the free area.
QPoint BesidePlace(const QWidget& window, const QWidget& main) {
    const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    const QRect free = screen->availableGeometry();
    const QRect outside = main.frameGeometry();
    const QSize outer = OuterSize(window);
    const QPoint middle = NearestOnArea(outside.center() - QPoint(outer.width() / 2, outer.height() / 2), outer, free);
    const QPoint candidates[] = {{middle.x(), outside.bottom() + 1}, {middle.x(), outside.top() - outer.height()},
                                 {outside.right() + 1, middle.y()}, {outside.left() - outer.width(), middle.y()},
                                 {middle.x(), std::max(free.top(), main.geometry().top())}};
    for (const QPoint& at : candidates)
        if (free.contains(QRect(at, outer))) return at;
    return CentredPlace(window);
}

}  // namespace

QPoint CentredCorner(const QWidget& window, QSize outer) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // On a screen smaller than the window the top-left corner stays on the free area, so that
    // the title bar and the menu bar can still be reached.
    return {std::max(area.x(), area.x() + (area.width() - outer.width()) / 2),
            std::max(area.y(), area.y() + (area.height() - outer.height()) / 2)};
}

void CentreOnScreen(QWidget& window) { PlaceByFrame(window, CentredPlace); }

void PlaceBeside(QWidget& window, const QWidget& main) {
    PlaceByFrame(window, [&main](const QWidget& w) { return BesidePlace(w, main); });
}

bool PlaceFromStore(QWidget& window, const SettingsStore& store, std::string_view topKey, std::string_view leftKey) {
    const auto top = ToInt16(ReadSetting(store, section::Forms, topKey, "0"));
    const auto left = ToInt16(ReadSetting(store, section::Forms, leftKey, "0"));
    if (top && left) {
        const QPoint stored(qRound(*left / double(kTwipsPerPixel)), qRound(*top / double(kTwipsPerPixel)));
        if (ShownPlace(window, stored)) {
            // Reckoned again once the frame is known, from the stored corner: a frame that grows
            // the window may push it off an edge it was against.
            PlaceByFrame(window, [stored](const QWidget& w) { return ShownPlace(w, stored).value_or(w.pos()); });
            return true;
        }
    }
    CentreOnScreen(window);
    return false;
}

QPoint NearestOnScreen(const QRect& frame) {
    const QScreen* screen = ScreenUnder(frame);
    return screen ? NearestOnArea(frame.topLeft(), frame.size(), screen->availableGeometry()) : frame.topLeft();
}

// pos() is the frame's corner, as move() takes it.
void StorePlace(const QWidget& window, SettingsStore& store, std::string_view topKey, std::string_view leftKey) {
    const QPoint outer = window.pos();
    WriteSetting(store, section::Forms, topKey, std::to_string(outer.y() * kTwipsPerPixel));
    WriteSetting(store, section::Forms, leftKey, std::to_string(outer.x() * kTwipsPerPixel));
}

}  // namespace corvanda::ui
