// The table's movements on a clock the test drives: where each tile is at its start, halfway and
// at its end; input during a movement; nothing moving with "Animaciones" off; the computer's
// tiles turning up before the score sheet; and the sounds, loaded only when one plays, and silent
// where no sound server answers.

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QTest>
#include <QPushButton>
#include <QTimer>
#include <QMutex>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "support/game_fixture.h"
#include "support/setup.h"
#include "ui/sounds.h"
#include "window_fixture.h"

namespace corvanda::ui::testing {
namespace {

constexpr int kFittingSlot = 4;  // the 1-5, which fits the left arm only

QRect Cells(const Game& game, Cell first) {
    return TableWidget::CellRect(Item(game.Cells(), first)) | TableWidget::CellRect(Item(game.Cells(), first + 1));
}

// Counts the keys that reach the object it watches.
class KeyCounter : public QObject {
public:
    int keys = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++keys;
        return false;
    }
};

class TableMotionTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        store.Write(section::Options, key::Animations, "1");
    }
    void StartMoving(const std::vector<int>& later = {}) {
        Start(later);
        table().Motion().SetClock([this] { return now; });
    }
    std::vector<MovingTile> Moving(MoveKind kind) const {
        std::vector<MovingTile> all = window->Table()->Motion().Now();
        std::erase_if(all, [kind](const MovingTile& m) { return m.movement.kind != kind; });
        return all;
    }
    std::optional<MovingTile> OnlyMoving(MoveKind kind) const {
        const auto all = Moving(kind);
        if (all.size() != 1) return std::nullopt;
        return all.front();
    }
    // The person plays the fitting tile by the keyboard: it travels from the hand.
    void LayByKeyboard() {
        for (int i = 0; i < kFittingSlot; ++i) QTest::keyClick(&table(), Qt::Key_Right);
        QTest::keyClick(&table(), Qt::Key_Return);
    }
    void AnswerComputer() { ASSERT_TRUE(QTest::qWaitFor([this] { return game().AcceptsInput(); }, 5000)); }
    void RunOut() {
        now += 10'000;
        table().Motion().Tick();
    }

    // The tile's centre at its start, halfway and at its end: it sets out from `from`, is past
    // halfway in space at half the time (it eases out), and ends on `to`.
    void ExpectTravel(MoveKind kind, QRect from, QRect to, int duration) {
        const qint64 start = now;
        const auto at = [&](qint64 t) {
            now = start + t;
            const auto tile = OnlyMoving(kind);
            return tile ? std::optional(CentreNow(*tile)) : std::nullopt;
        };
        const auto first = at(0);
        ASSERT_TRUE(first);
        EXPECT_EQ(*first, QRectF(from).center());
        const auto middle = at(duration / 2);
        ASSERT_TRUE(middle);
        const QPointF whole = QRectF(to).center() - QRectF(from).center();
        const QPointF gone = *middle - QRectF(from).center();
        const double share = QPointF::dotProduct(gone, whole) / QPointF::dotProduct(whole, whole);
        EXPECT_GT(share, 0.5);
        EXPECT_LT(share, 1.0);
        EXPECT_FALSE(at(duration)) << "still moving at its end";
        now = start;
    }

    qint64 now = 1000;
};

TEST_F(TableMotionTest, ThePersonsTileTravelsFromTheHandAndTheHandClosesUp) {
    StartMoving();
    const int count = game().PlayerHand().Count();
    LayByKeyboard();
    const Cell first{kLeftFreeCell};
    ExpectTravel(MoveKind::Lay, TableWidget::SlotRect(Slot{kFittingSlot}), Cells(game(), first), kLayTime);
    // Slots 5 to 7 each move one place in.
    const auto closing = Moving(MoveKind::CloseUp);
    ASSERT_EQ(static_cast<int>(closing.size()), count - kFittingSlot);
    for (const MovingTile& tile : closing) {
        EXPECT_EQ(tile.movement.to, TableWidget::SlotRect(tile.movement.slot));
        EXPECT_EQ(tile.movement.from, TableWidget::SlotRect(tile.movement.slot + 1));
    }
    // Halfway the board's cells are not yet painted where the tile will land; at the end they are.
    now += kLayTime / 2;
    const QImage halfway = Region(table(), table().Scaled(Cells(game(), first)));
    RunOut();
    EXPECT_NE(Region(table(), table().Scaled(Cells(game(), first))), halfway);
    EXPECT_FALSE(table().Motion().Moving());
}

TEST_F(TableMotionTest, TheComputersTileTravelsFaceDownTurnsAndIsFramedOnLanding) {
    StartMoving();
    LayByKeyboard();
    RunOut();
    const Hand before = game().ComputerHand();
    AnswerComputer();
    const auto [first, second] = game().LastComputerCells();
    ASSERT_NE(first, kNoCell);
    const Tile laid{Item(game().Cells(), first).Face.value, Item(game().Cells(), second).Face.value};
    const Slot from = before.Find(std::min(laid.Low, laid.High), std::max(laid.Low, laid.High));
    ASSERT_NE(from, kNoSlot);
    ExpectTravel(MoveKind::Lay, TableWidget::ComputerSlotRect(from), Cells(game(), first), kLayTime);

    const auto lay = OnlyMoving(MoveKind::Lay);
    ASSERT_TRUE(lay);
    EXPECT_TRUE(ShowsBack(*lay)) << "it leaves the hand face down";
    const QColor magenta(255, 0, 255);
    const QRect frame = table().Scaled(Cells(game(), first).adjusted(-1, -1, 1, 1));
    const auto framed = [&] {
        const QImage image = Region(table(), frame);
        return image.pixelColor(0, 0) == magenta;
    };
    EXPECT_FALSE(framed()) << "the frame waits for the tile to land";
    now += kLayTime / 2;
    EXPECT_FALSE(ShowsBack(*OnlyMoving(MoveKind::Lay))) << "halfway it shows its faces";
    RunOut();
    EXPECT_TRUE(framed());
}

TEST_F(TableMotionTest, ADrawnTileSlidesFromTheBoneyardTurningUp) {
    StartMoving({7});
    const int drawn = game().GetPosition().Bones().Drawn();
    QTest::mouseClick(table().DrawButton(), Qt::LeftButton);
    const Slot slot = game().PlayerHand().LastSlot();
    const Point inFrame = BoneyardPlace(drawn);
    const QRect yard{TableWidget::BoneyardRect().x() + inFrame.x, TableWidget::BoneyardRect().y() + inFrame.y, 40,
                     kCellSize};
    const auto tile = OnlyMoving(MoveKind::Draw);
    ASSERT_TRUE(tile);
    EXPECT_TRUE(ShowsBack(*tile));
    EXPECT_EQ(tile->movement.slot, slot);
    ExpectTravel(MoveKind::Draw, yard, TableWidget::SlotRect(slot), kDrawTime);
}

// Whatever the person does while a tile moves ends every movement at once and is done.
struct InputCase {
    const char* name;
    void (*act)(MainWindow&);
    bool (*done)(MainWindow&);
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class InputDuringMotion : public TableMotionTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(InputDuringMotion, FinishesTheMovementsAndActs) {
    std::vector<int> later = {7};
    later.insert(later.end(), kDeal.begin(), kDeal.end());  // for a new game
    StartMoving(later);
    LayByKeyboard();
    RunOut();
    AnswerComputer();
    ASSERT_TRUE(OnlyMoving(MoveKind::Lay)) << "the computer's tile is on its way";
    GetParam().act(*window);
    EXPECT_FALSE(OnlyMoving(MoveKind::Lay));
    EXPECT_TRUE(GetParam().done(*window));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, InputDuringMotion,
    ::testing::Values(
        InputCase{"DrawButton", [](MainWindow& w) { QTest::mouseClick(w.Table()->DrawButton(), Qt::LeftButton); },
                  [](MainWindow& w) { return w.GameState().PlayerHand().Count() == 7; }},
        InputCase{"KeyOnTheTable", [](MainWindow& w) { QTest::keyClick(w.Table(), Qt::Key_End); },
                  [](MainWindow& w) { return w.Table()->FocusSlot() == w.GameState().PlayerHand().LastSlot(); }},
        InputCase{"ClickOnATile",
                  [](MainWindow& w) {
                      QTest::mouseClick(w.Table(), Qt::LeftButton, {},
                                        w.Table()->Scaled(TableWidget::SlotRect(Slot{1})).center());
                  },
                  [](MainWindow& w) { return w.Table()->ChosenSlot() == Slot{1}; }},
        InputCase{"MenuShortcut",
                  [](MainWindow& w) {
                      AnswerYes();  // to giving up the match
                      QTest::keyClick(&w, Qt::Key_F2);
                  },
                  [](MainWindow& w) { return w.GameState().HandsDealt() == 2; }}));

// In practice the computer lays its last tile and the next hand is dealt at once: the person's
// tile still on its way belonged to the hand gone, and nothing of it may stay on the new table.
TEST_F(TableMotionTest, ANewHandEndsTheMovementsOfTheLastOne) {
    StartMoving(kDeal);
    SetMatchActive(game(), false);
    SetHand(game(), Seat::Computer, corvanda::testing::MakeHand({{2, 6}}));  // fits the right end
    table().Refresh();
    LayByKeyboard();
    ASSERT_TRUE(OnlyMoving(MoveKind::Lay));
    AnswerComputer();
    ASSERT_EQ(game().HandsDealt(), 2);
    for (const MovingTile& tile : table().Motion().Now()) {
        EXPECT_EQ(tile.movement.kind, MoveKind::Lay);
        EXPECT_EQ(tile.movement.cell, game().LastComputerCells()[0]) << "only the new hand's lead may move";
    }
}

TEST_F(TableMotionTest, NothingMovesWithAnimationsOff) {
    store.Write(section::Options, key::Animations, "0");
    StartMoving({7});
    LayByKeyboard();
    EXPECT_FALSE(table().Motion().Moving());
    AnswerComputer();
    QTest::mouseClick(table().DrawButton(), Qt::LeftButton);
    EXPECT_FALSE(table().Motion().Moving());
}

TEST_F(TableMotionTest, NoTimerRunsOnceNothingMoves) {
    StartMoving();
    LayByKeyboard();
    auto* frames = table().Motion().findChild<QTimer*>();
    ASSERT_NE(frames, nullptr);
    EXPECT_TRUE(frames->isActive());
    RunOut();
    EXPECT_FALSE(frames->isActive());
}

// The person lays the last tile of a match hand: the tiles land and the computer's turn up, one
// after another and within the reveal's time, before the score sheet shows.
TEST_F(TableMotionTest, TheComputersTilesTurnUpBeforeTheScoreSheet) {
    StartMoving({});
    SetHand(game(), Seat::Person, corvanda::testing::MakeHand({{1, 5}}));
    table().Refresh();
    std::vector<int> delays;
    qint64 revealEnd = 0;
    qint64 sheetAt = -1;
    int computerTiles = -1;
    QTimer clock;  // the test's clock runs 20 ms a pass of the event loop, and watches the reveal
    QObject::connect(&clock, &QTimer::timeout, [&] {
        for (const MovingTile& tile : Moving(MoveKind::Reveal)) {
            if (std::find(delays.begin(), delays.end(), tile.movement.delay) == delays.end())
                delays.push_back(tile.movement.delay);
            revealEnd = std::max(revealEnd, now + static_cast<qint64>((1.0 - tile.progress) * tile.movement.duration));
        }
        now += 20;
    });
    clock.start(0);
    OnModal([&](QWidget* sheet) {
        sheetAt = now;
        computerTiles = game().ComputerHand().Count();
        EXPECT_FALSE(table().Motion().Moving());
        sheet->findChild<QPushButton*>("Command1")->click();
    });
    QTest::keyClick(&table(), Qt::Key_Right);
    QTest::keyClick(&table(), Qt::Key_Return);
    ASSERT_GE(sheetAt, 0);
    EXPECT_EQ(static_cast<int>(delays.size()), computerTiles);
    EXPECT_GE(sheetAt, revealEnd);
    EXPECT_LE(*std::max_element(delays.begin(), delays.end()) + kTurnTime, kRevealWholeTime);
}

TEST_F(TableMotionTest, AKeyDuringTheRevealEndsItAndReachesNothingElse) {
    StartMoving({});
    SetHand(game(), Seat::Person, corvanda::testing::MakeHand({{1, 5}}));
    table().Refresh();
    bool sheet = false;
    KeyCounter reaching;
    // Once the reveal is under way, a key: it ends the movements, and the game, in the middle of
    // ending the hand, is not given it.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(table().Motion().Moving());
        table().installEventFilter(&reaching);
        QTest::keyClick(&table(), Qt::Key_D);  // the draw key
        table().removeEventFilter(&reaching);
        EXPECT_FALSE(table().Motion().Moving());
    });
    OnModal([&](QWidget* modal) {
        sheet = true;
        modal->findChild<QPushButton*>("Command1")->click();
    });
    QTest::keyClick(&table(), Qt::Key_Right);
    QTest::keyClick(&table(), Qt::Key_Return);
    EXPECT_TRUE(sheet);
    EXPECT_EQ(reaching.keys, 0) << "the key went on to the table";
}

// ---- Sounds

bool MultimediaLoaded() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

TEST(Sounds, LoadTheModuleOnlyAtTheFirstSoundWithSoundOn) {
    MemorySettingsStore store;
    Sounds sounds(store, CORVANDA_SOUND_MODULE);
    sounds.Play(Sound::Laid);
    EXPECT_FALSE(sounds.Loaded());
    EXPECT_FALSE(MultimediaLoaded()) << "start-up pays for no sound";
    store.Write(section::Options, key::Sound, "1");
    for (const Sound s : {Sound::Laid, Sound::Drawn, Sound::HandWon, Sound::HandLost}) sounds.Play(s);
    EXPECT_TRUE(sounds.Loaded());
    EXPECT_TRUE(MultimediaLoaded());
    // The files made at build time are sounds Qt Multimedia reads.
    EXPECT_TRUE(QTest::qWaitFor([&sounds] { return sounds.Ready() == 4; }, 5000)) << sounds.Ready() << " of 4 ready";
}

// Every message the application is sent while it lives.
class Messages {
public:
    Messages() { previous_ = qInstallMessageHandler(&Take); }
    ~Messages() { qInstallMessageHandler(previous_); }
    QStringList Taken() const {
        const QMutexLocker lock(&mutex_);
        return taken_;
    }

private:
    static void Take(QtMsgType, const QMessageLogContext&, const QString& text) {
        const QMutexLocker lock(&mutex_);
        taken_ << text;
    }
    static inline QMutex mutex_;
    static inline QStringList taken_;
    QtMessageHandler previous_;
};

// Where no sound server answers, Qt Multimedia says so as its engine starts and at every audio
// sink made, and a play would make one; the game says nothing and plays nothing.
TEST(Sounds, NoSoundServerIsMetWithSilence) {
    // ctest runs each test in a process of its own, where Qt Multimedia has not started yet.
    if (MultimediaLoaded()) GTEST_SKIP() << "Qt Multimedia already started in this process";
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
    const Messages messages;
    MemorySettingsStore store;
    store.Write(section::Options, key::Sound, "1");
    Sounds sounds(store, CORVANDA_SOUND_MODULE);
    const std::vector<Sound> all = {Sound::Laid, Sound::Drawn, Sound::HandWon, Sound::HandLost};
    for (const Sound s : all) sounds.Play(s);  // asked for while the sounds are still read
    ASSERT_TRUE(QTest::qWaitFor([&sounds] { return sounds.Ready() == 4; }, 5000)) << sounds.Ready() << " of 4 ready";
    for (const Sound s : all) sounds.Play(s);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.Taken(), QStringList()) << "said " << messages.Taken().join(" | ").toStdString();
    qunsetenv("PULSE_SERVER");
}

TEST(Sounds, AMissingModuleLeavesTheGameSilent) {
    MemorySettingsStore store;
    store.Write(section::Options, key::Sound, "1");
    Sounds sounds(store, "/nonexistent/libcorvanda_sound.so");
    sounds.Play(Sound::Laid);
    sounds.Play(Sound::HandWon);
    EXPECT_FALSE(sounds.Loaded());
}

}  // namespace
}  // namespace corvanda::ui::testing
