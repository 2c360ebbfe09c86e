#include "ui/main_window.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QPixmapCache>
#include <QScreen>
#include <QWindow>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <string>

#include "core/settings.h"
#include "ui/about_dialog.h"
#include "ui/art/art.h"
#include "ui/help_file.h"
#include "ui/options_dialog.h"
#include "ui/review_dialog.h"
#include "ui/statistics_dialog.h"
#include "ui/styles_dialog.h"
#include "ui/suggest_dialog.h"
#include "ui/ui_style.h"
#include "ui/window_place.h"

namespace corvanda::ui {
namespace {

constexpr std::string_view kTopKey = "F1T";
constexpr std::string_view kLeftKey = "F1L";
// Additions to what "Forms" keeps: the window's own size in pixels, as the person made it, and
// whether it was maximised; its place and scale are then those it had before.
constexpr std::string_view kWidthKey = "F1W";
constexpr std::string_view kHeightKey = "F1H";
constexpr std::string_view kMaximisedKey = "F1Max";
constexpr std::array<int, 3> kSizePercents = {100, 150, 200};
constexpr int kFitItem = 3;

// The window manager's borders round the window, as Qt knows them.
QMargins Borders(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

QAction* AddItem(QMenu* menu, const char* name, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

}  // namespace

MainWindow::MainWindow(SettingsStore& store, RandomSource& random, QWidget* parent)
    : QMainWindow(parent),
      store_(store),
      scale_(store),
      shell_(*this, scale_, game_, timer1_, [this] { Refresh(); }, [this] { SettleTable(); }),
      game_(store, shell_, random) {
    // Nothing in Qt's pixmap cache: the style's drawings of a button or a menu bar this size cost
    // microseconds to draw again, while a cache that holds anything sweeps itself every 30 s and
    // so wakes the game as it waits for the person, and keeps drawings for windows long gone.
    QPixmapCache::setCacheLimit(0);
    // The pool's threads are kept once made. Qt's raster engine hands large fills to them (the
    // table's pictures at 200 % and above), and so does the drawing ahead; a thread that expired
    // after its 30 s would wake the game as it waits for the person.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Set here once; the dialogs, children of this window, show the same icon.
    setWindowIcon(art::ProgramIconSet());
    table_ = new TableWidget(game_, scale_, this);
    table_->setObjectName("Form1Client");
    setCentralWidget(table_);
    connect(&scale_, &WindowScale::Changed, this, &MainWindow::CheckSize);
    BuildMenus();

    timer1_.setSingleShot(true);
    timer1_.setInterval(25);
    // The computer's pause is 25 ms, not "about": a coarse timer may fire anywhere from 23.75 to
    // 26.25 ms (5 %), and the late end of that is most of the spread of the answer's time.
    timer1_.setTimerType(Qt::PreciseTimer);
    connect(&timer1_, &QTimer::timeout, this, [this] { game_.Timer1Tick(); });
    ShowAtScale(1.0);
}

void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    menuGame_ = bar->addMenu(QString());
    menuGame_->setObjectName("Menu_Juego");
    menuNew_ = menuGame_->addMenu(QString());
    menuNew_->setObjectName("Menu1_0");
    subNew_[0] = AddItem(menuNew_, "SubNew_0", QKeySequence(Qt::SHIFT | Qt::Key_F2));
    subNew_[1] = AddItem(menuNew_, "SubNew_1", QKeySequence(Qt::Key_F2));
    suggest_ = AddItem(menuGame_, "MenuSuggest", QKeySequence(Qt::CTRL | Qt::Key_H));
    undo_ = AddItem(menuGame_, "MenuUndo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    review_ = AddItem(menuGame_, "MenuReview", QKeySequence(Qt::CTRL | Qt::Key_R));
    menuGame_->addSeparator();
    centre_ = AddItem(menuGame_, "Menu1_1", QKeySequence(Qt::CTRL | Qt::Key_C));
    statistics_ = AddItem(menuGame_, "Menu1_2", QKeySequence(Qt::CTRL | Qt::Key_E));
    menuGame_->addSeparator();
    exit_ = AddItem(menuGame_, "Menu1_4", QKeySequence(Qt::CTRL | Qt::Key_S));

    menuConfig_ = bar->addMenu(QString());
    menuConfig_->setObjectName("Menu_config");
    options_ = AddItem(menuConfig_, "Menu2_0");
    pieces_ = AddItem(menuConfig_, "Menu2_2");

    BuildSizeMenu();

    menuLanguage_ = bar->addMenu(QString());
    menuLanguage_->setObjectName("Menu_idioma");
    idioma_[0] = AddItem(menuLanguage_, "idioma_0");
    idioma_[1] = AddItem(menuLanguage_, "idioma_1");

    menuHelp_ = bar->addMenu(QString());
    menuHelp_->setObjectName("Menu_Ayuda");
    readme_ = AddItem(menuHelp_, "Txt_0");
    menuHelp_->addSeparator();
    about_ = AddItem(menuHelp_, "Acerca");

    for (int i = 0; i < 2; ++i) {
        Item(idioma_, i)->setCheckable(true);
        connect(Item(subNew_, i), &QAction::triggered, this, [this, i] { NewGame(static_cast<GameKind>(i)); });
        connect(Item(idioma_, i), &QAction::triggered, this, [this, i] { SwitchLanguage(static_cast<Language>(i)); });
    }
    connect(suggest_, &QAction::triggered, this, [this] { RunSuggest(this); });
    connect(undo_, &QAction::triggered, this, [this] { game_.TakeBack(); });
    connect(review_, &QAction::triggered, this, [this] { RunReview(game_, scale_, this); });
    connect(centre_, &QAction::triggered, this, &MainWindow::Centre);
    connect(exit_, &QAction::triggered, this, &QWidget::close);
    connect(statistics_, &QAction::triggered, this, [this] { RunStatistics(game_, this); });
    connect(options_, &QAction::triggered, this, [this] { RunOptions(game_, this); });
    connect(pieces_, &QAction::triggered, this, [this] { RunStyles(game_, this); });
    connect(about_, &QAction::triggered, this, [this] { RunAbout(game_, this); });
    connect(readme_, &QAction::triggered, this, [this] { OpenReadme(store_); });
}

void MainWindow::BuildSizeMenu() {
    menuSize_ = menuBar()->addMenu(QString());
    menuSize_->setObjectName("Menu_size");
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
        sizes_[i] = AddItem(menuSize_, "Size_fit");
        if (i < kSizePercents.size()) sizes_[i]->setObjectName(QString("Size_%1").arg(kSizePercents[i]));
        sizes_[i]->setCheckable(true);
        if (i == kFitItem) menuSize_->insertSeparator(sizes_[i]);
    }
    for (std::size_t i = 0; i < kSizePercents.size(); ++i)
        connect(sizes_[i], &QAction::triggered, this, [this, i] { ShowAtScale(kSizePercents[i] / 100.0); });
    connect(sizes_[kFitItem], &QAction::triggered, this, &MainWindow::FitToScreen);
}

void MainWindow::Start() {
    game_.Initialize();
    Recaption();
    // Sized before it is placed; a size kept from a larger screen is brought down to this one's.
    ShowAtScale(std::min(scale_.StoredPercent(), FitPercent()) / 100.0);
    RestoreOwnSize();
    PlaceFromStore(*this, store_, kTopKey, kLeftKey);
    normalCorner_ = pos();  // a window shown maximised at once has no move in the normal state
    game_.LoadStyleFaces(StoredTileStyle(store_));
    // Drawn on other threads while the window is made and shown, so that the first frame has
    // its pictures waiting; at 200 % they take longer to draw than the rest of the start-up.
    const bool maximised = store_.ReadNumber(section::Forms, kMaximisedKey, 0.0) == 1.0;
    art::DrawTableAhead(game_.FaceStyle(), ShownPictureRatio(maximised));
    if (maximised) {
        showMaximized();
    } else {
        show();
    }
    game_.FirstHand();
}

void MainWindow::Refresh() {
    table_->Refresh();
    suggest_->setEnabled(game_.MaySuggest());
    undo_->setEnabled(game_.MayTakeBack());
}

void MainWindow::Recaption() {
    const Language lang = StoredLanguage(store_);
    setWindowTitle(TrQ(Text::Caption, lang));
    menuGame_->setTitle(TrQ(Text::MenuGame, lang));
    menuNew_->setTitle(TrQ(Text::MenuNew, lang));
    subNew_[0]->setText(TrQ(Text::MenuPractice, lang));
    subNew_[1]->setText(TrQ(Text::MenuMatch, lang));
    suggest_->setText(TrQ(Text::MenuSuggest, lang));
    undo_->setText(TrQ(Text::MenuUndo, lang));
    review_->setText(TrQ(Text::MenuReview, lang));
    centre_->setText(TrQ(Text::MenuCenter, lang));
    statistics_->setText(TrQ(Text::MenuStatistics, lang));
    exit_->setText(TrQ(Text::MenuExit, lang));
    menuConfig_->setTitle(TrQ(Text::MenuConfig, lang));
    options_->setText(TrQ(Text::MenuOptions, lang));
    pieces_->setText(TrQ(Text::MenuPieces, lang));
    menuLanguage_->setTitle(TrQ(Text::MenuLanguage, lang));
    idioma_[0]->setText(TrQ(Text::LanguageSpanish, lang));
    idioma_[1]->setText(TrQ(Text::LanguageEnglish, lang));
    menuHelp_->setTitle(TrQ(Text::MenuHelp, lang));
    readme_->setText(TrQ(Text::MenuReadme, lang));
    about_->setText(TrQ(Text::MenuAbout, lang));
    menuSize_->setTitle(TrQ(Text::MenuSize, lang));
    for (std::size_t i = 0; i < kSizePercents.size(); ++i)
        sizes_[i]->setText(QString::number(kSizePercents[i]) + TrQ(Text::SizePercent, lang));
    sizes_[kFitItem]->setText(TrQ(Text::SizeFit, lang));
    for (int i = 0; i < 2; ++i) Item(idioma_, i)->setChecked(static_cast<int>(lang) == i);
    Refresh();
}

void MainWindow::ShowAtScale(qreal factor, bool centred) {
    const bool restoring = isMaximized() || isFullScreen();
    const QMargins borders = NormalBorders();
    if (restoring) showNormal();
    const QSize client = TableScale::ClientSize(factor);
    // The menu bar keeps its size; it may take more than a line on a narrow window.
    const int bar = menuBar()->heightForWidth(client.width());
    resize(client.width(), client.height() + (bar > 0 ? bar : menuBar()->sizeHint().height()));
    if (restoring) {
        // Qt asks for the new size with the client area where the maximised frame held it, and
        // the frame given back round it has the borders that one lacked, a pixel past the edge of
        // the screen; and until the window manager has answered, Qt still reckons by that frame.
        // So the frame is put by its corner, which the window manager takes as it is, reckoned
        // by the borders it will have.
        const QRect outer(normalCorner_, size().grownBy(borders));
        windowHandle()->setFramePosition(centred ? CentredCorner(*this, outer.size()) : NearestOnScreen(outer));
    } else if (centred) {
        CentreOnScreen(*this);
    }
    CheckSize();
}

// The ratio the table will draw its pictures at once the window shows at the size it has now, or
// maximised: the screen's pixel ratio times the table's scale below the menu bar, worked out as
// the table works it out. A maximised window's size is the window system's to give (its frame is
// not known yet), so the guess is the screen's free area and may miss.
qreal MainWindow::ShownPictureRatio(bool maximised) const {
    QSize shown = size();
    if (const QScreen* on = screen(); maximised && on != nullptr) shown = on->availableGeometry().size();
    const int bar = menuBar()->heightForWidth(shown.width());
    const QSize table = shown - QSize(0, bar > 0 ? bar : menuBar()->sizeHint().height());
    return devicePixelRatioF() * TableScale(table).Factor();
}

int MainWindow::FitPercent() const {
    const QScreen* on = screen();
    if (on == nullptr) return kMinScalePercent;
    const QRect free = on->availableGeometry();
    const QMargins frame = NormalBorders();
    const int bar = menuBar()->sizeHint().height();
    const qreal across = qreal(free.width() - frame.left() - frame.right()) / kClientWidth;
    const qreal down = qreal(free.height() - frame.top() - frame.bottom() - bar) / kClientHeight;
    const int percent = static_cast<int>(std::floor(100 * std::min(across, down)));
    return std::clamp(percent, kMinScalePercent, kMaxScalePercent);
}

void MainWindow::FitToScreen() { ShowAtScale(FitPercent() / 100.0, true); }

QMargins MainWindow::NormalBorders() const {
    const bool normal = !isMaximized() && !isFullScreen();
    return normal || normalBorders_.isNull() ? Borders(*this) : normalBorders_;
}

// The check is on the size the table has now: a percentage, or the fit when the window was fitted
// to its screen; on none after a resize by hand to another size.
void MainWindow::CheckSize() {
    const int percent = scale_.Percent();
    bool any = false;
    for (std::size_t i = 0; i < kSizePercents.size(); ++i) {
        sizes_[i]->setChecked(percent == kSizePercents[i]);
        any = any || percent == kSizePercents[i];
    }
    sizes_[kFitItem]->setChecked(!any && percent == FitPercent());
}

void MainWindow::Centre() { CentreOnScreen(*this); }

// The frame's corner and borders in the normal state, kept for a window closed or sized again
// maximised: a maximised frame loses its borders, so neither can be worked out from it then.
void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (isMaximized() || isFullScreen() || isMinimized()) return;
    normalCorner_ = pos();
    normalBorders_ = Borders(*this);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!game_.ConfirmExit()) {
        event->ignore();
        return;
    }
    StoreShape();
    event->accept();
}

// A size the person made by hand comes back as it was, when it holds the table at its design size
// and fits the screen's free area, frame and all; else the stored scale's size stands. The
// table takes its scale from the size, as it did when the person made it.
void MainWindow::RestoreOwnSize() {
    const auto width = store_.ReadNumber(section::Forms, kWidthKey, 0.0);
    const auto height = store_.ReadNumber(section::Forms, kHeightKey, 0.0);
    const QScreen* on = screen();
    if (!width || !height || on == nullptr) return;
    const QSize room = on->availableGeometry().size() - (frameGeometry().size() - geometry().size());
    const QSize least = TableScale::ClientSize(1.0) + QSize(0, this->height() - table_->height());
    if (*width < least.width() || *height < least.height() || *width > room.width() || *height > room.height()) return;
    resize(static_cast<int>(*width), static_cast<int>(*height));
}

// The place, scale and size the window had in its normal state (before it was maximised, when it
// was), and whether it was maximised.
void MainWindow::StoreShape() {
    const bool maximised = isMaximized();
    WriteSetting(store_, section::Forms, kMaximisedKey, maximised ? "1" : "0");
    const QRect normal = maximised ? normalGeometry() : geometry();
    WriteSetting(store_, section::Forms, kWidthKey, std::to_string(normal.width()));
    WriteSetting(store_, section::Forms, kHeightKey, std::to_string(normal.height()));
    if (!maximised) {
        StorePlace(*this, store_, kTopKey, kLeftKey);
        scale_.Save();
        return;
    }
    WriteSetting(store_, section::Forms, kTopKey, std::to_string(normalCorner_.y() * kTwipsPerPixel));
    WriteSetting(store_, section::Forms, kLeftKey, std::to_string(normalCorner_.x() * kTwipsPerPixel));
    const int bar = menuBar()->heightForWidth(normal.width());
    const QSize table(normal.width(), normal.height() - (bar > 0 ? bar : menuBar()->sizeHint().height()));
    StoreScalePercent(store_, static_cast<int>(std::floor(100 * TableScale(table).Factor() + 1e-9)));
}

void MainWindow::NewGame(GameKind kind) { game_.NewGame(kind); }

// The table's last movements play out before a window covers it. A screen reader's user hears the
// window as soon as it would have opened without them: for them the movements only delay it, and
// they carry on behind it.
void MainWindow::SettleTable() {
    if (!QAccessible::isActive()) table_->Motion().PlayOut();
}

void MainWindow::SwitchLanguage(Language language) {
    game_.SwitchLanguage(language);
    Recaption();
}

}  // namespace corvanda::ui
