#include "ui/qt_shell.h"

#include <QAbstractButton>
#include <QMessageBox>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "ui/message_box_look.h"
#include "ui/notice_dialog.h"
#include "ui/result_dialog.h"
#include "ui/score_sheet_accessibility.h"
#include "ui/score_sheet_dialog.h"
#include "ui/ui_style.h"

namespace corvanda::ui {
namespace {

QMessageBox::StandardButtons ToButtons(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok: return QMessageBox::Ok;
        case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo: break;
    }
    return QMessageBox::Yes | QMessageBox::No;
}

QMessageBox::Icon ToIcon(Icon icon) {
    switch (icon) {
        case Icon::Question: return QMessageBox::Question;
        case Icon::Exclamation: return QMessageBox::Warning;
        case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Escape gives the box's own escape button (No, OK or Cancel), so every way out is one of these.
Answer ToAnswer(int button) {
    switch (button) {
        case QMessageBox::Ok: return Answer::Ok;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
    }
}

// Called as one of the game's modal windows closes. What it freed (its layouts, drawings and
// text) glibc keeps for later allocations unless asked to give it back; over the first hands of
// an evening, as each kind of window first shows, that came to about 0.5 MB kept for nothing.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

QtShell::QtShell(QWidget& window, const WindowScale& scale, Game& game, QTimer& timer1,
                 std::function<void()> refresh, std::function<void()> settle)
    : window_(window),
      scale_(scale),
      game_(game),
      timer1_(timer1),
      refresh_(std::move(refresh)),
      settle_(std::move(settle)) {}

QtShell::~QtShell() = default;

void QtShell::RepaintNow() {
    refresh_();
    window_.repaint();
}

void QtShell::ShowNotice(std::string_view text) {
    RepaintNow();
    if (!notice_) notice_ = new NoticeDialog(game_.Store(), scale_, &window_);
    notice_->Prepare(ToQString(text), window_.windowTitle());
    notice_->exec();
    GiveBackFreedMemory();
}

Answer QtShell::Ask(std::string_view text, std::string_view title, Buttons buttons, Icon icon) {
    const Answer answer = AskInBox(text, title, buttons, icon);
    GiveBackFreedMemory();  // the box is gone
    return answer;
}

Answer QtShell::AskInBox(std::string_view text, std::string_view title, Buttons buttons, Icon icon) {
    RepaintNow();
    QMessageBox box(ToIcon(icon), ToQString(title), ToQString(text), ToButtons(buttons), &window_);
    const Language lang = game_.Lang();
    const std::pair<QMessageBox::StandardButton, Text> captions[] = {{QMessageBox::Yes, Text::ButtonYes},
                                                                     {QMessageBox::No, Text::ButtonNo},
                                                                     {QMessageBox::Ok, Text::OkButton},
                                                                     {QMessageBox::Cancel, Text::CancelButton}};
    for (const auto& [which, caption] : captions)
        if (QAbstractButton* b = box.button(which)) b->setText(TrQ(caption, lang));
    LookLikeTheGame(box, scale_.Factor());
    return ToAnswer(box.exec());
}

void QtShell::ShowScoreSheet() {
    RepaintNow();
    // The last tile lands and the computer's tiles turn up before the sheet covers the table.
    settle_();
    if (!scoreSheet_) scoreSheet_ = new ScoreSheetDialog(game_, scale_, &window_);
    scoreSheet_->exec();
    GiveBackFreedMemory();
}

void QtShell::HideScoreSheet() {
    if (scoreSheet_) scoreSheet_->hide();
}

void QtShell::ShowMatchResult(const MatchResult& result) {
    RepaintNow();
    if (!result_) result_ = new ResultDialog(game_.Store(), scale_, &window_);
    result_->Prepare(result, window_.windowTitle());
    result_->exec();
    GiveBackFreedMemory();
}

void QtShell::SetBusyPointer(bool busy) { window_.setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor); }

void QtShell::Repaint() { RepaintNow(); }

void QtShell::StartTimer1() { timer1_.start(); }

void QtShell::StateChanged() {
    refresh_();
    // The sheet's rows as a screen reader hears them follow the game, whether it shows or not.
    if (scoreSheet_) NotifyScoreSheetChanged(*scoreSheet_);
}

}  // namespace corvanda::ui
