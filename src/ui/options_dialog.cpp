#include "ui/options_dialog.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <string>

#include "core/settings.h"
#include "ui/main_window.h"
#include "ui/ui_style.h"
#include "ui/window_place.h"

namespace corvanda::ui {
namespace {

constexpr std::string_view kTopKey = "F4T";
constexpr std::string_view kLeftKey = "F4L";


// Frame1 scoring type, Frame2 difficulty, Frame3 target, Frame4 general.
const std::array<QRect, 4> kFramePlaces = {QRect(8, 8, 225, 81), QRect(8, 96, 225, 81), QRect(240, 8, 225, 81),
                                           QRect(240, 96, 225, 81)};
// The three option buttons of a frame, in frame coordinates.
const std::array<QRect, 3> kOptionPlaces = {QRect(16, 24, 97, 13), QRect(16, 40, 97, 13), QRect(16, 56, 97, 13)};
// The expert's button, beside the first difficulty in the frame's free right half.
const QRect kExpertPlace(120, 24, 97, 13);

constexpr std::array<Text, 7> kOption1Texts = {Text::OptionsPerUnit, Text::OptionsPerTen, Text::OptionsPerTile,
                                               Text::OptionsEasy,    Text::OptionsMedium, Text::OptionsHard,
                                               Text::OptionsExpert};
constexpr std::array<Text, 4> kFrameTexts = {Text::OptionsScoringFrame, Text::OptionsDifficultyFrame,
                                             Text::OptionsTargetFrame, Text::OptionsGeneralFrame};

// Everything but the frame captions and OK/Cancel is in the dialog font of the system; a
// regular 8-point sans serif keeps the longest captions inside their 209-pixel boxes.
QFont DialogFont() {
    QFont font = BoldFont(kPx825pt, {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"});
    font.setBold(false);
    return font;
}

template <typename W>
W* Make(QWidget* parent, const QString& name, QRect place) {
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(place);
    widget->setFont(DialogFont());
    return widget;
}

// The captions were sized for a narrower system font than the sans serif found here; a caption
// that would be cut off at the edge of its box is set tighter instead, in the face and size of
// the captions around it. The box is already at the window's scale, and the caption is fitted
// at it, in the room the box leaves beside its indicator.
void FitCaption(QAbstractButton* button, qreal scale) {
    const QFont font = ScaledFont(DialogFont(), scale);
    button->setFont(font);
    const int beside = button->sizeHint().width() - QFontMetrics(font).horizontalAdvance(button->text());
    button->setFont(FittedFont(font, button->text(), button->width() - beside, scale));
}

QString Indexed(const char* name, int index) { return QString("%1_%2").arg(name).arg(index); }

}  // namespace

OptionsDialog::OptionsDialog(Game& game, const WindowScale& scale, QWidget* parent)
    : QDialog(parent), game_(game), scale_(scale) {
    setObjectName("Form4");
    MakeToolWindow(*this, {476, 226});
    // A fixed dialog border with a close box only; a child dialog stays out of the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    BuildControls();
    scale_.LayOut(*this);  // before it is filled and placed with its size
    ConnectControls();
    Fill();
}

void OptionsDialog::BuildControls() {
    for (int f = 0; f < 4; ++f) {
        Item(frames_, f) = new QGroupBox(this);
        Item(frames_, f)->setObjectName(QString("Frame%1").arg(f + 1));
        Item(frames_, f)->setGeometry(Item(kFramePlaces, f));
        Item(frames_, f)->setFont(ArialBold(kPx9pt));
    }
    for (int i = 0; i < 6; ++i)
        Item(option1_, i) = Make<QRadioButton>(Item(frames_, i / 3), Indexed("Option1", i), Item(kOptionPlaces, i % 3));
    option1_[6] = Make<QRadioButton>(frames_[1], Indexed("Option1", 6), kExpertPlace);
    for (int i = 0; i < 3; ++i) Item(option2_, i) = Make<QRadioButton>(Item(frames_, 2), Indexed("Option2", i), Item(kOptionPlaces, i));

    QGroupBox* general = frames_[3];
    check1_ = Make<QCheckBox>(general, "Check1", {8, 24, 209, 17});
    check2_ = Make<QCheckBox>(general, "Check2", {8, 40, 209, 17});
    label1_[0] = Make<QLabel>(general, "Label1_0", {8, 56, 33, 17});
    label2_ = Make<QLabel>(general, "Label2", {57, 56, 17, 17});
    // Centred in its height, as the captions beside it are, so that it stands on their line.
    label2_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label1_[1] = Make<QLabel>(general, "Label1_1", {96, 56, 121, 17});
    // Made after the count, so that the buttons lie above the pixel it overlaps on each side.
    command2_[0] = Make<QPushButton>(general, "Command2_0", {45, 56, 13, 13});
    command2_[1] = Make<QPushButton>(general, "Command2_1", {72, 56, 13, 13});
    for (QPushButton* b : command2_) b->setAutoDefault(false);

    // The tutor, the movements and the sound came after the frames had their places: they share the
    // free row beside OK and Cancel.
    check3_ = Make<QCheckBox>(this, "Check3", {16, 196, 64, 17});
    check4_ = Make<QCheckBox>(this, "Check4", {84, 196, 112, 17});
    check5_ = Make<QCheckBox>(this, "Check5", {184, 196, 120, 17});

    command1_[1] = MakeButton(this, {.name = "Command1_1", .place = {312, 192, 73, 25}, .isDefault = true},
                              &OptionsDialog::OkClick);
    // Cancel, Escape and the close box all reject: nothing is stored.
    command1_[0] = MakeButton(this, {.name = "Command1_0", .place = {392, 192, 73, 25}}, &QDialog::reject);
}

void OptionsDialog::ConnectControls() {
    // A selection made by the program raises the same event as one made by the person, as the
    // filling relies on. A click on the button already selected changes no selection, yet marks
    // the window all the same, as any click does.
    for (int i = 0; i < 7; ++i) {
        connect(Item(option1_, i), &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Option1Click(i);
        });
        connect(Item(option1_, i), &QRadioButton::clicked, this, &OptionsDialog::MarkChanged);
    }
    for (QRadioButton* target : option2_) {
        connect(target, &QRadioButton::toggled, this, [this](bool on) {
            if (on) MarkChanged();
        });
        connect(target, &QRadioButton::clicked, this, &OptionsDialog::MarkChanged);
    }
    connect(check2_, &QCheckBox::toggled, this, &OptionsDialog::MarkChanged);
    for (int i = 0; i < 2; ++i) connect(Item(command2_, i), &QPushButton::clicked, this, [this, i] { ReserveClick(i); });
}

void OptionsDialog::Caption() {
    const auto tr = [this](Text id) { return TrQ(id, lang_); };
    setWindowTitle(tr(Text::OptionsCaption));
    for (int f = 0; f < 4; ++f) Item(frames_, f)->setTitle(tr(Item(kFrameTexts, f)));
    for (int i = 0; i < 7; ++i) Item(option1_, i)->setText(tr(Item(kOption1Texts, i)));
    check1_->setText(tr(Text::OptionsHints));
    check2_->setText(tr(Text::OptionsBlocked));
    check3_->setText(tr(Text::OptionsTutor));
    check4_->setText(tr(Text::OptionsAnimations));
    check5_->setText(tr(Text::OptionsSound));
    for (QCheckBox* box : {check1_, check2_, check3_, check4_, check5_})
        FitCaption(box, scale_.Factor());
    for (QRadioButton* option : option1_) FitCaption(option, scale_.Factor());
    label1_[0]->setText(tr(Text::OptionsLeave));
    label1_[1]->setText(tr(Text::OptionsReserveTail));
    command2_[0]->setText(tr(Text::OptionsMinus));
    command2_[1]->setText(tr(Text::OptionsPlus));
    // "-" and "+" say nothing to a screen reader: it hears what each does.
    command2_[0]->setAccessibleName(tr(Text::OptionsFewerSpoken));
    command2_[1]->setAccessibleName(tr(Text::OptionsMoreSpoken));
    command1_[1]->setText(tr(Text::OkButton));
    command1_[0]->setText(tr(Text::CancelButton));
}

void OptionsDialog::Fill() {
    const SettingsStore& store = game_.Store();
    lang_ = game_.Lang();
    Place();
    optionsLoading_ = true;
    optionsDirty_ = false;
    Caption();
    const OptionChoices stored = StoredOptionChoices(store);
    CaptionTargets(stored.scoringType);
    option1_[Index(stored.scoringType)]->setChecked(true);  // its event captions the targets and selects the stored one
    Item(option1_, stored.difficulty + 2)->setChecked(true);
    Item(option2_, stored.target)->setChecked(true);
    // The game says which are open: none in practice, which keeps no totals, and per tile
    // alone for a picture style.
    const OptionsOpen open = game_.ChoosableOptions();
    for (std::size_t i = 0; i < 3; ++i) {
        option1_[i]->setEnabled(open.scoringType[i]);
        option2_[i]->setEnabled(open.target);
    }
    check1_->setChecked(stored.helping);
    check2_->setChecked(stored.blockedEnds);
    check3_->setChecked(stored.tutor);
    check4_->setChecked(stored.animations);
    check5_->setChecked(stored.sound);
    SelectReserve(stored.reserve);
    optionsLoading_ = false;
}

void OptionsDialog::MarkChanged() {
    if (!optionsLoading_) optionsDirty_ = true;
}

void OptionsDialog::Option1Click(int index) {
    MarkChanged();
    if (index > 2) return;  // a difficulty
    const Scoring type = SelectedScoringType();
    CaptionTargets(type);
    Item(option2_, GameToChoice(game_.Store(), type))->setChecked(true);
}

void OptionsDialog::CaptionTargets(Scoring scoringType) {
    const QString points = TrQ(Text::PointsWord, lang_);
    for (int i = 0; i < 3; ++i) {
        Item(option2_, i)->setText(QString::number(game_.GetMatch().Target(i, scoringType)) + ' ' + points);
        FitCaption(Item(option2_, i), scale_.Factor());
    }
}

void OptionsDialog::SelectReserve(int count) {
    reserve_ = std::clamp(count, kMinReserve, kMaxReserve);
    label2_->setText(QString::number(reserve_));
    // The count, whole, for a screen reader: told as the name changes, and beside both buttons.
    const QString spoken = ToQString(corvanda::Fill(Tr(Text::OptionsReserveSpoken, lang_), {{"n", std::to_string(reserve_)}}));
    label2_->setAccessibleName(spoken);
    for (QPushButton* b : command2_) b->setAccessibleDescription(spoken);
    command2_[0]->setEnabled(reserve_ > kMinReserve);
    command2_[1]->setEnabled(reserve_ < kMaxReserve);
}

void OptionsDialog::ReserveClick(int index) {
    MarkChanged();
    SelectReserve(reserve_ + (index == 1 ? 1 : -1));
}

void OptionsDialog::OkClick() {
    // Out of sight while a new hand is dealt and the computer may lead in it.
    if (!game_.ApplyOptions(Chosen(), optionsDirty_, [this] { hide(); })) {
        reject();
        return;
    }
    accept();
}

OptionChoices OptionsDialog::Chosen() const {
    OptionChoices c;
    c.helping = check1_->isChecked();
    c.blockedEnds = check2_->isChecked();
    c.tutor = check3_->isChecked();
    c.animations = check4_->isChecked();
    c.sound = check5_->isChecked();
    c.reserve = reserve_;
    c.scoringType = SelectedScoringType();
    c.target = SelectedTarget();
    c.difficulty = SelectedDifficulty();
    return c;
}

Scoring OptionsDialog::SelectedScoringType() const {
    for (const Scoring s : kScorings)
        if (option1_[Index(s)]->isChecked()) return s;
    return Scoring::PerUnit;
}

int OptionsDialog::SelectedTarget() const {
    for (int i = 0; i < 3; ++i)
        if (Item(option2_, i)->isChecked()) return i;
    return 1;
}

int OptionsDialog::SelectedDifficulty() const {
    for (int i = 3; i < 7; ++i)
        if (Item(option1_, i)->isChecked()) return i - 2;
    return 1;
}

// Before it shows: the window manager then puts the frame's corner where it was stored.
void OptionsDialog::Place() { PlaceFromStore(*this, game_.Store(), kTopKey, kLeftKey); }

void OptionsDialog::SavePosition() { StorePlace(*this, game_.Store(), kTopKey, kLeftKey); }

void OptionsDialog::done(int result) {
    SavePosition();
    QDialog::done(result);
}

void RunOptions(Game& game, MainWindow* window) {
    OptionsDialog dialog(game, window->Scale(), window);
    dialog.exec();
}

}  // namespace corvanda::ui
