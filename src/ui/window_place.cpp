#include "ui/window_place.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <string>

#include "core/settings.h"
#include "ui/ui_style.h"

namespace corvanda::ui {
namespace {

// Enough of the title bar to take hold of the window with the mouse.
constexpr QSize kGrabbable(100, 20);

// True when some screen's free area shows a grabbable part of the window's title bar: a window
// of which only a sliver shows could not be dragged back.
bool TitleBarShows(const QWidget& window, QPoint topLeft) {
    const QSize outer = window.frameGeometry().size();
    const int barHeight = std::max(window.geometry().top() - window.frameGeometry().top(), kGrabbable.height());
    const QRect bar(topLeft, QSize(outer.width(), barHeight));
    const QSize needed(std::min(kGrabbable.width(), outer.width()), kGrabbable.height());
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(bar);
        if (shown.width() >= needed.width() && shown.height() >= needed.height()) return true;
    }
    return false;
}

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

QPoint CentredPlace(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QSize outer = window.size().grownBy(LikelyFrame(window));
    // On a screen smaller than the window the top-left corner stays on the free area, so that
    // the title bar and the menu bar can still be reached.
    return {std::max(area.x(), area.x() + (area.width() - outer.width()) / 2),
            std::max(area.y(), area.y() + (area.height() - outer.height()) / 2)};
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

// Centres a window again whenever what Qt knows of its frame changes, until the window manager
// has framed it and given it the focus: only then is the frame final (while a window is being
// framed, Qt may read it inside a frame not yet decorated). Then it is done, so it never moves a
// window the person has moved. Ends also when the window hides (a platform without frames).
class CentreWhenFramed : public QObject {
public:
    static constexpr char kName[] = "CentreWhenFramed";

    explicit CentreWhenFramed(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(kName);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Hide: deleteLater(); break;
            case QEvent::Show:  // some platforms know the frame as soon as the window is made
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::UpdateRequest:
                if (!OwnFrame(window_).isNull()) Centre();
                break;
            case QEvent::WindowActivate:
                if (!OwnFrame(window_).isNull()) {
                    window_.removeEventFilter(this);
                    Centre();
                    deleteLater();
                }
                break;
            default: break;
        }
        return false;
    }

private:
    void Centre() {
        if (window_.pos() != CentredPlace(window_)) PutFrameAt(window_, CentredPlace(window_));
    }

    QWidget& window_;
};

}  // namespace

void CentreOnScreen(QWidget& window) {
    PutFrameAt(window, CentredPlace(window));
    if (OwnFrame(window).isNull() && !window.findChild<QObject*>(CentreWhenFramed::kName, Qt::FindDirectChildrenOnly))
        new CentreWhenFramed(window);
}

bool PlaceFromStore(QWidget& window, const SettingsStore& store, std::string_view topKey, std::string_view leftKey) {
    const auto top = ToInt16(ReadSetting(store, section::Forms, topKey, "0"));
    const auto left = ToInt16(ReadSetting(store, section::Forms, leftKey, "0"));
    if (top && left) {
        const QPoint place(qRound(*left / double(kTwipsPerPixel)), qRound(*top / double(kTwipsPerPixel)));
        if (TitleBarShows(window, place)) {
            PutFrameAt(window, place);
            return true;
        }
    }
    CentreOnScreen(window);
    return false;
}

// pos() is the frame's corner, as move() takes it.
void StorePlace(const QWidget& window, SettingsStore& store, std::string_view topKey, std::string_view leftKey) {
    const QPoint outer = window.pos();
    WriteSetting(store, section::Forms, topKey, std::to_string(outer.y() * kTwipsPerPixel));
    WriteSetting(store, section::Forms, leftKey, std::to_string(outer.x() * kTwipsPerPixel));
}

}  // namespace corvanda::ui
