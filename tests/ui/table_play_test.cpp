// Playing without the drag: a click on a tile and then on a marked place, the double-click, the
// keyboard and its draw key, the moments when nothing may be played, and the frame round the
// computer's last tile.

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/places.h"
#include "support/game_fixture.h"
#include "support/invariants.h"
#include "window_fixture.h"

namespace corvanda::ui::testing {
namespace {

using Ends = std::pair<int, int>;  // the values at the left and right ends

// The cases name slots by their numbers; the table gives Slots.
QPoint SlotCentre(int slot) { return TableWidget::SlotRect(Slot{slot}).center(); }
std::optional<int> SlotNumber(std::optional<Slot> slot) {
    return slot ? std::optional(slot->Number()) : std::nullopt;
}

QRect CellRect(const Game& game, int cell) {
    const BoardCell& c = Item(game.Cells(), cell);
    return {c.Left, c.Top, kCellSize, kCellSize};
}

QPoint CellCentre(const Game& game, int cell) { return CellRect(game, cell).center(); }

void Click(TableWidget& table, QPoint p) { QTest::mouseClick(&table, Qt::LeftButton, {}, p); }

// What the system delivers for a double-click: a click, then the double-click and its release.
void DoubleClick(TableWidget& table, QPoint p) {
    Click(table, p);
    QTest::mouseDClick(&table, Qt::LeftButton, {}, p);
    QTest::mouseRelease(&table, Qt::LeftButton, {}, p);
}

void Keys(TableWidget& table, const std::vector<Qt::Key>& keys) {
    for (const Qt::Key key : keys) QTest::keyClick(&table, key);
}

// The place of a tile that fits one arm only, by its number.
int OnlyPlace(const TableWidget& table, int slot) {
    const auto places = table.GameState().PlacesFor(Slot{slot});
    return (places[0] != kNoCell ? places[0] : places[1]).Number();
}

std::vector<int> MarkedCells(const TableWidget& table) {
    std::vector<int> marked;
    for (Cell c{0}; c <= table.GameState().LastCell(); ++c)
        if (table.IsMarked(c)) marked.push_back(c.Number());
    return marked;
}

QColor PixelAt(TableWidget& table, QPoint p) { return Region(table, {p, QSize(1, 1)}).pixelColor(0, 0); }

// Everything an attempt to play could change.
struct Snapshot {
    int hand;
    int lastCell;
    int drawn;
    std::optional<int> focus;
    std::optional<int> chosen;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Take(const TableWidget& table) {
    const Game& game = table.GameState();
    return {game.PlayerHand().Count(), game.LastCell().Number(), game.GetPosition().Bones().Drawn(), SlotNumber(table.FocusSlot()), SlotNumber(table.ChosenSlot())};
}

class TablePlayTest : public WindowTest {
protected:
    // The person's tile went down through the drop: the hand one shorter, the board one tile longer,
    // the choice let go, the keyboard's frame where it was, and the computer's answer waits for
    // Timer1.
    void ExpectLaidThenAnswered(Ends ends, std::optional<int> focus = std::nullopt) {
        EXPECT_EQ(game().PlayerHand().Count(), 6);
        EXPECT_EQ(game().LastCell(), Cell{7});
        EXPECT_EQ(game().FindArmEnd(Side::Left).value, ends.first);
        EXPECT_EQ(game().FindArmEnd(Side::Right).value, ends.second);
        EXPECT_FALSE(table().ChosenSlot());
        EXPECT_EQ(SlotNumber(table().FocusSlot()), focus);
        EXPECT_TRUE(MarkedCells(table()).empty());
        EXPECT_FALSE(game().AcceptsInput());
        EXPECT_EQ(game().ComputerHand().Count(), 6);
        ASSERT_TRUE(QTest::qWaitFor([&] { return game().AcceptsInput(); }, 2000));
        EXPECT_EQ(game().ComputerHand().Count(), 5);
        EXPECT_EQ(game().LastCell(), Cell{9});
        EXPECT_EQ(SlotNumber(table().FocusSlot()), focus);
    }

    void ExpectNothingLaid() {
        EXPECT_EQ(game().PlayerHand().Count(), 7);
        EXPECT_EQ(game().LastCell(), Cell{5});
        EXPECT_TRUE(game().AcceptsInput());
    }

    void Drag(int picture, int cell) {
        const QPoint to = CellCentre(game(), cell);
        QTest::mousePress(&table(), Qt::LeftButton, {}, CentreOfHalf(picture));
        QTest::mouseMove(&table(), to);
        QTest::mouseRelease(&table(), Qt::LeftButton, {}, to);
    }

    static QPoint CentreOfHalf(int picture) {
        const Point p = PlayerHalfPlace(Picture{picture});
        return {p.x + 10, p.y + 10};
    }
};

// ---- Click, then click a marked place.

struct ClickCase {
    const char* name;
    const std::vector<int>* deal;
    int slot;
    std::vector<int> marked;  // the free cells marked once the tile is chosen
    int place;                // the cell clicked next
    std::optional<Ends> laid;
};

class ClickPlay : public TablePlayTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickPlay, ChosenTileMarksItsPlacesAndAMarkedPlaceTakesIt) {
    const ClickCase& c = GetParam();
    StartOn(*c.deal);
    std::vector<QImage> freeBefore;
    for (int cell = 2; cell <= 5; ++cell) freeBefore.push_back(Region(table(), CellRect(game(), cell)));

    Keys(table(), {Qt::Key_End});  // the keyboard's frame elsewhere, on the last tile
    Click(table(), SlotCentre(c.slot));
    EXPECT_EQ(SlotNumber(table().ChosenSlot()), c.slot);
    EXPECT_EQ(MarkedCells(table()), c.marked);
    const QRect frame = TableWidget::SlotRect(Slot{c.slot}).adjusted(-2, -2, 2, 2);
    EXPECT_EQ(PixelAt(table(), frame.topLeft()), QColor(255, 255, 0));
    EXPECT_EQ(PixelAt(table(), frame.bottomRight()), QColor(255, 255, 0));
    // The keyboard's white frame has moved to the tile chosen, and is round no other.
    EXPECT_EQ(SlotNumber(table().FocusSlot()), c.slot);
    for (Slot s{1}; s <= Slot{7}; ++s) {
        const QRect focus = TableWidget::SlotRect(s).adjusted(-4, -4, 4, 4);
        EXPECT_EQ(PixelAt(table(), focus.topLeft()) == QColor(Qt::white), s == Slot{c.slot}) << "slot " << s;
    }
    for (int cell = 2; cell <= 5; ++cell) {
        const bool marked = std::find(c.marked.begin(), c.marked.end(), cell) != c.marked.end();
        EXPECT_EQ(Region(table(), CellRect(game(), cell)) != Item(freeBefore, cell - 2), marked) << "cell " << cell;
    }

    Click(table(), CellCentre(game(), c.place));
    if (c.laid) {
        ExpectLaidThenAnswered(*c.laid, c.slot);
        return;
    }
    ExpectNothingLaid();
    EXPECT_FALSE(table().ChosenSlot());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClickPlay,
    ::testing::Values(ClickCase{"OneArm", &kDeal, 4, {2, 3}, 3, Ends{1, 6}},
                      ClickCase{"BothArmsLeft", &kBothArmsDeal, kBothArmsSlot, {2, 3, 4, 5}, kLeftFreeCell, Ends{2, 6}},
                      ClickCase{"BothArmsRight", &kBothArmsDeal, kBothArmsSlot, {2, 3, 4, 5}, 5, Ends{6, 2}},
                      ClickCase{"NoArm", &kDeal, 1, {}, kLeftFreeCell, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct CancelCase {
    const char* name;
    void (*cancel)(TableWidget&);
};

class ClickCancel : public TablePlayTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(ClickCancel, LetsTheChoiceGo) {
    Start();
    Keys(table(), {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});  // where the click leaves it
    const QImage before = Region(table(), table().rect());
    Click(table(), SlotCentre(4));
    ASSERT_EQ(MarkedCells(table()), (std::vector<int>{2, 3}));

    GetParam().cancel(table());
    EXPECT_FALSE(table().ChosenSlot());
    EXPECT_TRUE(MarkedCells(table()).empty());
    EXPECT_EQ(Region(table(), table().rect()), before);
    Click(table(), CellCentre(game(), kLeftFreeCell));  // the place marked a moment ago
    ExpectNothingLaid();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClickCancel,
    ::testing::Values(CancelCase{"EmptyTable", [](TableWidget& t) { Click(t, {400, 100}); }},
                      CancelCase{"LaidHalf", [](TableWidget& t) { Click(t, CellCentre(t.GameState(), 0)); }},
                      CancelCase{"UnmarkedPlace",
                                 [](TableWidget& t) { Click(t, CellCentre(t.GameState(), kRightFreeCell)); }},
                      CancelCase{"Escape", [](TableWidget& t) { Keys(t, {Qt::Key_Escape}); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A release within the drag distance of the press is a click; one past it ends a drag.
struct PressCase {
    const char* name;
    int beyondDistance;  // the release lies this far from the drag distance, towards the right
    bool chosen;
};

class ClickOrDrag : public TablePlayTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ClickOrDrag, DependsOnTheDistanceMoved) {
    Start();
    const QPoint from = SlotCentre(4);
    const QPoint to = from + QPoint(QApplication::startDragDistance() + GetParam().beyondDistance, 0);
    ASSERT_TRUE(TableWidget::SlotRect(Slot{4}).contains(to));
    QTest::mousePress(&table(), Qt::LeftButton, {}, from);
    QTest::mouseMove(&table(), to);
    QTest::mouseRelease(&table(), Qt::LeftButton, {}, to);
    EXPECT_EQ(table().ChosenSlot().has_value(), GetParam().chosen);
    ExpectNothingLaid();
}

INSTANTIATE_TEST_SUITE_P(Distances, ClickOrDrag,
                         ::testing::Values(PressCase{"Within", -1, true}, PressCase{"Past", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TablePlayTest, DragAfterAClickStillDrops) {
    Start();
    Click(table(), SlotCentre(1));
    ASSERT_EQ(SlotNumber(table().ChosenSlot()), 1);
    QTest::mousePress(&table(), Qt::LeftButton, {}, CentreOfHalf(kFittingPicture));
    QTest::mouseMove(&table(), CellCentre(game(), kLeftFreeCell));
    EXPECT_FALSE(table().ChosenSlot());  // the tile dragged away replaces the one chosen
    QTest::mouseRelease(&table(), Qt::LeftButton, {}, CellCentre(game(), kLeftFreeCell));
    ExpectLaidThenAnswered({1, 6}, 1);  // the keyboard's frame stays on the tile clicked
}

struct DoubleClickCase {
    const char* name;
    const std::vector<int>* deal;
    int slot;
    std::optional<Ends> laid;
    std::vector<int> marked;  // when not laid: the tile is chosen as by a click
};

class DoubleClickPlay : public TablePlayTest, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickPlay, LaysATileThatFitsOnePlace) {
    const DoubleClickCase& c = GetParam();
    StartOn(*c.deal);
    DoubleClick(table(), SlotCentre(c.slot));
    if (c.laid) {
        ExpectLaidThenAnswered(*c.laid, c.slot);
        return;
    }
    ExpectNothingLaid();
    EXPECT_EQ(SlotNumber(table().ChosenSlot()), c.slot);
    EXPECT_EQ(MarkedCells(table()), c.marked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleClickPlay,
    ::testing::Values(DoubleClickCase{"OneArm", &kDeal, 4, Ends{1, 6}, {}},
                      DoubleClickCase{"BothArms", &kBothArmsDeal, kBothArmsSlot, std::nullopt, {2, 3, 4, 5}},
                      DoubleClickCase{"NoArm", &kDeal, 1, std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The keyboard.

struct FocusCase {
    const char* name;
    std::vector<Qt::Key> keys;
    int slot;
};

class KeyboardFocus : public TablePlayTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(KeyboardFocus, MovesAlongTheHand) {
    Start();
    Keys(table(), GetParam().keys);
    EXPECT_EQ(SlotNumber(table().FocusSlot()), GetParam().slot);
    EXPECT_FALSE(table().ChosenSlot());
    // A 1-pixel white frame 4 pixels out, round the focused tile alone.
    for (Slot s{1}; s <= Slot{7}; ++s) {
        const QRect frame = TableWidget::SlotRect(s).adjusted(-4, -4, 4, 4);
        EXPECT_EQ(PixelAt(table(), frame.topLeft()) == QColor(Qt::white), s == Slot{GetParam().slot}) << "slot " << s;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardFocus,
    ::testing::Values(FocusCase{"RightFromNothing", {Qt::Key_Right}, 1},
                      FocusCase{"LeftFromNothing", {Qt::Key_Left}, 7},
                      FocusCase{"RightRight", {Qt::Key_Right, Qt::Key_Right}, 2},
                      FocusCase{"Home", {Qt::Key_End, Qt::Key_Home}, 1}, FocusCase{"End", {Qt::Key_End}, 7},
                      FocusCase{"StopsAtTheLast", {Qt::Key_End, Qt::Key_Right}, 7},
                      FocusCase{"StopsAtTheFirst", {Qt::Key_Home, Qt::Key_Left}, 1},
                      FocusCase{"EndLeft", {Qt::Key_End, Qt::Key_Left}, 6}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeyCase {
    const char* name;
    const std::vector<int>* deal;
    std::vector<Qt::Key> keys;
    std::optional<Ends> laid;
    // When not laid: the focused slot, the arm chosen and the cells marked.
    int focus = 0;
    std::optional<int> side = std::nullopt;
    std::vector<int> marked = {};
};

class KeyboardPlay : public TablePlayTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardPlay, LaysTheFocusedTile) {
    const KeyCase& c = GetParam();
    StartOn(*c.deal);
    Keys(table(), c.keys);
    if (c.laid) {
        ExpectLaidThenAnswered(*c.laid, c.focus);
        return;
    }
    ExpectNothingLaid();
    EXPECT_EQ(SlotNumber(table().FocusSlot()), c.focus);
    EXPECT_EQ(table().ChosenSide(), c.side);
    EXPECT_EQ(MarkedCells(table()), c.marked);
}

constexpr Qt::Key kHome = Qt::Key_Home;
constexpr Qt::Key kRight = Qt::Key_Right;
constexpr Qt::Key kLeft = Qt::Key_Left;
constexpr Qt::Key kReturn = Qt::Key_Return;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardPlay,
    ::testing::Values(
        KeyCase{"ReturnLaysTheOnlyFit", &kDeal, {kHome, kRight, kRight, kRight, kReturn}, Ends{1, 6}, 4},
        KeyCase{"SpaceLaysTheOnlyFit", &kDeal, {Qt::Key_End, kLeft, kLeft, kLeft, Qt::Key_Space}, Ends{1, 6}, 4},
        KeyCase{"KeypadEnterLaysTheOnlyFit", &kDeal, {kHome, kRight, kRight, kRight, Qt::Key_Enter}, Ends{1, 6}, 4},
        KeyCase{"NoFitChangesNothing", &kDeal, {kHome, kReturn}, std::nullopt, 1},
        KeyCase{"BothArmsFirstMarks", &kBothArmsDeal, {kHome, kRight, kReturn}, std::nullopt, 2, 0, {2, 3, 4, 5}},
        KeyCase{"BothArmsLaysLeft", &kBothArmsDeal, {kHome, kRight, kReturn, kReturn}, Ends{2, 6}, 2},
        KeyCase{"BothArmsRightChoosesRight", &kBothArmsDeal, {kHome, kRight, kReturn, kRight, kReturn}, Ends{6, 2}, 2},
        KeyCase{"BothArmsLeftChoosesBack", &kBothArmsDeal, {kHome, kRight, kReturn, kRight, kLeft, kReturn},
                Ends{2, 6}, 2},
        KeyCase{"BothArmsEscapeCancels", &kBothArmsDeal, {kHome, kRight, kReturn, Qt::Key_Escape}, std::nullopt, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The hand closes up after a move; a frame on its last slot moves in with it. A click takes the
// frame to the tile it chooses, which Enter then lays.
TEST_F(TablePlayTest, KeyboardFrameFollowsTheHandAndAClickedTile) {
    StartOn(kDeal);
    Keys(table(), {Qt::Key_End, kReturn});  // 0-4 fits nowhere
    ExpectNothingLaid();
    EXPECT_EQ(SlotNumber(table().FocusSlot()), 7);
    Click(table(), SlotCentre(4));
    EXPECT_EQ(SlotNumber(table().FocusSlot()), 4);
    Keys(table(), {kReturn});
    ExpectLaidThenAnswered({1, 6}, 4);
}

TEST_F(TablePlayTest, FrameOnTheLastSlotMovesInWithTheHand) {
    StartOn(kDeal);
    Keys(table(), {Qt::Key_End});
    Drag(kFittingPicture, kLeftFreeCell);  // a drag chooses nothing: the frame stays at the end
    ExpectLaidThenAnswered({1, 6}, 6);
}

// Through the window system, as a person types: the table holds the keyboard focus, even after a
// click on the draw button.
TEST_F(TablePlayTest, KeysOfTheActiveWindowReachTheTable) {
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWindow* typed = window->windowHandle();
    QTest::keyClick(typed, Qt::Key_End);
    EXPECT_EQ(SlotNumber(table().FocusSlot()), 7);
    QTest::mouseClick(table().DrawButton(), Qt::LeftButton);
    ASSERT_EQ(game().PlayerHand().Count(), 8);
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space})
        QTest::keyClick(typed, key);
    EXPECT_EQ(game().PlayerHand().Count(), 7);  // the 1-5 laid, where a focused button would draw
    EXPECT_EQ(game().LastCell(), Cell{7});
}

// "D" is the draw button: it draws, or refuses as the button does.
struct DrawKeyCase {
    const char* name;
    DrawButtonState state;
    int hand;
    const char* refusal;  // nullptr: no window opens
};

class DrawKey : public TablePlayTest, public ::testing::WithParamInterface<DrawKeyCase> {};

TEST_P(DrawKey, PressesTheDrawButton) {
    Start({7});  // a draw takes 0-6
    Steps(game()).SetUp(GetParam().state);
    // The answerer ends with the test: a refusal that never came cannot answer a later test's window.
    QString heard;
    QTimer answerer;
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, [&heard] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            heard = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answerer.start();
    Keys(table(), {Qt::Key_D});
    EXPECT_EQ(heard, GetParam().refusal ? GetParam().refusal : "");
    EXPECT_EQ(game().PlayerHand().Count(), GetParam().hand);
    EXPECT_EQ(game().ComputerHand().Count(), 6);
    EXPECT_TRUE(game().AcceptsInput());
}

INSTANTIATE_TEST_SUITE_P(
    States, DrawKey,
    ::testing::Values(DrawKeyCase{"Draw", DrawButtonState::Draw, 8, nullptr},
                      DrawKeyCase{"PassWithAFit", DrawButtonState::Pass, 7, "Ud. tiene fichas que se pueden jugar"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Nothing is played while the computer is about to move or a modal window is open.

enum class Moment { ComputerMoving, ModalOpen };

struct Attempt {
    const char* name;
    void (*act)(TableWidget&, int slot);  // slot: a tile that fits one place
};

class Blocked : public TablePlayTest, public ::testing::WithParamInterface<std::tuple<Moment, Attempt>> {};

TEST_P(Blocked, NoClickOrKeyPlays) {
    // Named references, not a structured binding: clang 14 cannot capture one in a lambda.
    const Moment moment = std::get<0>(GetParam());
    const Attempt& attempt = std::get<1>(GetParam());
    Start();
    if (moment == Moment::ComputerMoving) {
        Drag(kFittingPicture, kLeftFreeCell);  // 1-5 on the 5: now 0-1 in slot 1 fits the new end
        ASSERT_FALSE(game().AcceptsInput());
        const Snapshot before = Take(table());
        attempt.act(table(), 1);
        EXPECT_EQ(Take(table()), before);
        ASSERT_TRUE(QTest::qWaitFor([&] { return game().AcceptsInput(); }, 2000));
        EXPECT_EQ(game().PlayerHand().Count(), 6);
        EXPECT_EQ(game().ComputerHand().Count(), 5);
        return;
    }
    const Snapshot before = Take(table());
    std::optional<Snapshot> during;
    OnModal([&](QWidget* modal) {
        attempt.act(table(), 4);
        during = Take(table());
        modal->close();
    });
    window->ShellPort().ShowNotice("Pido una ficha");
    EXPECT_EQ(during, before);
    ExpectNothingLaid();
}

INSTANTIATE_TEST_SUITE_P(
    Attempts, Blocked,
    ::testing::Combine(
        ::testing::Values(Moment::ComputerMoving, Moment::ModalOpen),
        ::testing::Values(
            Attempt{"ClickThenPlace",
                    [](TableWidget& t, int slot) {
                        const int place = OnlyPlace(t, slot);
                        Click(t, SlotCentre(slot));
                        Click(t, CellCentre(t.GameState(), place));
                    }},
            Attempt{"DoubleClick", [](TableWidget& t, int slot) { DoubleClick(t, SlotCentre(slot)); }},
            Attempt{"FocusAndEnter",
                    [](TableWidget& t, int slot) {
                        Keys(t, {Qt::Key_Home});
                        for (int s = 1; s < slot; ++s) Keys(t, {Qt::Key_Right});
                        Keys(t, {Qt::Key_Return});
                    }},
            Attempt{"DrawKey", [](TableWidget& t, int) { Keys(t, {Qt::Key_D}); }})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == Moment::ComputerMoving ? "ComputerMoving_" : "ModalOpen_") +
               std::get<1>(info.param).name;
    });

// ---- The computer's last tile.

struct NextMoveCase {
    const char* name;
    void (*move)(TableWidget&);
};

class LastComputerTile : public TablePlayTest, public ::testing::WithParamInterface<NextMoveCase> {};

// The pixels of an image's outermost ring, and how many of them have the colour.
std::pair<int, int> RingCount(const QImage& image, const QColor& colour) {
    int ring = 0;
    int coloured = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            if (x != 0 && y != 0 && x != image.width() - 1 && y != image.height() - 1) continue;
            ++ring;
            if (image.pixelColor(x, y) == colour) ++coloured;
        }
    return {ring, coloured};
}

TEST_P(LastComputerTile, FramedInTheGapsUntilThePersonMoves) {
    Start({7});
    Click(table(), SlotCentre(4));
    Click(table(), CellCentre(game(), kLeftFreeCell));
    ASSERT_TRUE(QTest::qWaitFor([&] { return game().AcceptsInput(); }, 2000));
    const auto [first, second] = game().LastComputerCells();
    ASSERT_EQ(first, Cell{6});
    ASSERT_EQ(second, Cell{7});

    const QColor magenta(255, 0, 255);
    const QRect ring = (CellRect(game(), first.Number()) | CellRect(game(), second.Number())).adjusted(-1, -1, 1, 1);
    const auto [pixels, framed] = RingCount(Region(table(), ring), magenta);
    EXPECT_EQ(framed, pixels);
    std::vector<std::pair<int, QImage>> laid;  // every laid half, framed
    for (Cell c{0}; c <= game().LastCell(); ++c)
        if (!game().GetBoard().IsFree(c)) laid.emplace_back(c.Number(), Region(table(), CellRect(game(), c.Number())));

    GetParam().move(table());
    EXPECT_EQ(game().LastComputerCells(), (std::array{kNoCell, kNoCell}));
    EXPECT_EQ(RingCount(Region(table(), ring), magenta).second, 0);
    for (const auto& [cell, face] : laid) EXPECT_EQ(Region(table(), CellRect(game(), cell)), face) << "cell " << cell;
}

INSTANTIATE_TEST_SUITE_P(
    NextMoves, LastComputerTile,
    ::testing::Values(NextMoveCase{"Draw", [](TableWidget& t) { QTest::mouseClick(t.DrawButton(), Qt::LeftButton); }},
                      NextMoveCase{"Lay",
                                   [](TableWidget& t) {
                                       // Nothing the person holds carries the 6, so any fit has one place.
                                       for (int s = 1; s <= t.GameState().PlayerHand().Count(); ++s)
                                           if (OnlyPlace(t, s) >= 0) return DoubleClick(t, SlotCentre(s));
                                       FAIL() << "no tile fits";
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A whole hand without dragging: each turn the first tile that fits, laid from the keyboard
// or with clicks, else the draw button; every window that opens is answered with its default
// button. The hand must come to its end and the next one be dealt.

struct WayCase {
    const char* name;
    void (*lay)(TableWidget& table, int slot);
    void (*draw)(TableWidget& table);
};

void LayByKeys(TableWidget& table, int slot) {
    Keys(table, {Qt::Key_Home});
    for (int s = 1; s < slot; ++s) Keys(table, {Qt::Key_Right});
    Keys(table, {Qt::Key_Return});
    if (table.ChosenSide()) Keys(table, {Qt::Key_Return});  // it fits both ends: the left one
}

void LayByClicks(TableWidget& table, int slot) {
    Click(table, SlotCentre(slot));
    const auto places = table.GameState().PlacesFor(Slot{slot});
    Click(table, CellCentre(table.GameState(), (places[0] != kNoCell ? places[0] : places[1]).Number()));
}

int FirstFit(const TableWidget& table) {
    for (int s = 1; s <= table.GameState().PlayerHand().Count(); ++s) {
        const auto places = table.GameState().PlacesFor(Slot{s});
        if (places[0] != kNoCell || places[1] != kNoCell) return s;
    }
    return 0;
}

class WholeHand : public TablePlayTest, public ::testing::WithParamInterface<WayCase> {};

TEST_P(WholeHand, IsPlayedWithoutDragging) {
    QTimer answerer;
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            QTest::keyClick(modal, Qt::Key_Return);  // the default button
    });
    answerer.start();
    Start();
    const long hand = game().HandsDealt();
    int moves = 0;
    for (; moves < 100 && game().HandsDealt() == hand; ++moves) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return game().HandsDealt() != hand || (game().AcceptsInput() && !QApplication::activeModalWidget()); },
            3000));
        if (game().HandsDealt() != hand) break;
        const Snapshot before = Take(table());
        if (const int slot = FirstFit(table())) GetParam().lay(table(), slot);
        else GetParam().draw(table());
        ASSERT_NE(Take(table()), before) << "move " << moves << " did nothing";
        ASSERT_TRUE(corvanda::testing::BrokenInvariants(game()).empty()) << "move " << moves;
    }
    EXPECT_NE(game().HandsDealt(), hand) << "the hand did not end in " << moves << " moves";
    EXPECT_GE(moves, 4);  // seven tiles in hand: no hand of this deal ends sooner
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WholeHand,
    ::testing::Values(WayCase{"Keyboard", LayByKeys, [](TableWidget& t) { Keys(t, {Qt::Key_D}); }},
                      WayCase{"Clicks", LayByClicks,
                              [](TableWidget& t) { QTest::mouseClick(t.DrawButton(), Qt::LeftButton); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvanda::ui::testing
