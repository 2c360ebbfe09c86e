// What a screen reader learns of the table: the hand tiles, the open ends, the boneyard, the
// computer's hand, the totals and the draw button, in both languages, and where the focus is.

#include <QAccessible>
#include <QTest>

#include "core/places.h"
#include "ui/spoken_words.h"
#include "window_fixture.h"

namespace corvanda::ui::testing {
namespace {

// The table's parts: the hand (a list of its tiles), the board (the open ends), the side panel,
// then the draw button.
enum Part { kHand, kBoard, kPanel, kButton };
enum Fixed { kLeftEnd, kRightEnd, kBoneyard, kComputerHand, kPlayerTotal, kComputerTotal, kFixedCount };

QAccessibleInterface* FaceOf(TableWidget& table) { return QAccessible::queryAccessibleInterface(&table); }

QAccessibleInterface* HandTile(TableWidget& table, int index) { return FaceOf(table)->child(kHand)->child(index); }

// The fixed parts by the numbers above: the ends on the board, the rest in the panel, which stands
// just before the draw button (after the computer's move, while there is one to tell).
QAccessibleInterface* FixedPart(TableWidget& table, int fixed) {
    QAccessibleInterface* face = FaceOf(table);
    return fixed <= kRightEnd ? face->child(kBoard)->child(fixed)
                              : face->child(face->childCount() - 2)->child(fixed - kBoneyard);
}

QPoint GlobalCentre(const QWidget& widget, const QRect& local) { return widget.mapToGlobal(local.center()); }

struct LanguageCase {
    const char* idioma;
    QString table;
    QString hand;
    QStringList fixed;  // the names of the children above, on the dealt hand
    QString drawButton;
    QString canPlay;
    QString cannotPlay;
};

class TableAccessibility : public WindowTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(TableAccessibility, ChildrenNameEveryPart) {
    const LanguageCase& c = GetParam();
    store.Write(section::Options, key::Language, c.idioma);
    Start();
    QAccessibleInterface* face = FaceOf(table());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), c.table);
    ASSERT_EQ(face->childCount(), 4);
    QAccessibleInterface* hand = face->child(kHand);
    EXPECT_EQ(hand->role(), QAccessible::List);
    EXPECT_EQ(hand->text(QAccessible::Name), c.hand);
    EXPECT_EQ(face->child(kBoard)->role(), QAccessible::Grouping);
    EXPECT_EQ(face->child(kPanel)->role(), QAccessible::Grouping);
    const QStringList tiles = {"0-1", "0-2", "0-3", "1-5", "2-4", "0-4", "1-2"};
    ASSERT_EQ(hand->childCount(), tiles.size());

    for (int i = 0; i < tiles.size(); ++i) {
        QAccessibleInterface* tile = hand->child(i);
        ASSERT_NE(tile, nullptr) << i;
        const bool fits = i == 3;  // only 1-5 fits the ends 5 and 6
        EXPECT_EQ(tile->role(), QAccessible::ListItem) << i;
        EXPECT_EQ(tile->text(QAccessible::Name), tiles[i]);
        EXPECT_EQ(tile->text(QAccessible::Description), fits ? c.canPlay : c.cannotPlay) << i;
        EXPECT_EQ(tile->state().disabled, !fits) << i;
        EXPECT_FALSE(tile->state().focused) << i;
        EXPECT_EQ(tile->rect(), QRect(table().mapToGlobal(TableWidget::SlotRect(Slot{i + 1}).topLeft()), QSize(40, 20)));
        EXPECT_EQ(tile->parent(), hand);
        EXPECT_EQ(hand->indexOfChild(tile), i);
    }
    for (int k = 0; k < kFixedCount; ++k) {
        QAccessibleInterface* item = FixedPart(table(), k);
        ASSERT_NE(item, nullptr) << k;
        EXPECT_EQ(item->text(QAccessible::Name), c.fixed[k]);
        EXPECT_TRUE(item->text(QAccessible::Description).isEmpty()) << k;
        EXPECT_EQ(item->parent()->indexOfChild(item), k <= kRightEnd ? k : k - kBoneyard);
    }
    QAccessibleInterface* button = face->child(kButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->object(), table().DrawButton());
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), c.drawButton);
    EXPECT_EQ(face->indexOfChild(button), kButton);

    // The draw button stands inside the panel's frame and is found before it.
    const QPoint onTile = GlobalCentre(table(), TableWidget::SlotRect(Slot{4}));
    EXPECT_EQ(face->childAt(onTile.x(), onTile.y()), hand);
    EXPECT_EQ(hand->childAt(onTile.x(), onTile.y()), hand->child(3));
    const QPoint onButton = GlobalCentre(table(), table().DrawButton()->geometry());
    EXPECT_EQ(face->childAt(onButton.x(), onButton.y()), button);
    const QPoint onBoneyard = GlobalCentre(table(), TableWidget::BoneyardRect());
    EXPECT_EQ(face->childAt(onBoneyard.x(), onBoneyard.y()), face->child(kPanel));
    EXPECT_EQ(face->child(kPanel)->childAt(onBoneyard.x(), onBoneyard.y()), FixedPart(table(), kBoneyard));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TableAccessibility,
    ::testing::Values(LanguageCase{"0", "Mesa de juego", "Tu mano: 7 fichas",
                                   {"Extremo izquierdo: 5", "Extremo derecho: 6", "Pozo: 14",
                                    "Fichas de la computadora: 6", "P1: 0", "Com: 0"},
                                   "Pedir ficha",
                                   "se puede jugar",
                                   "no se puede jugar"},
                      LanguageCase{"1", "Game table", "Your hand: 7 tiles",
                                   {"Left end: 5", "Right end: 6", "Boneyard: 14", "Computer's tiles: 6", "P1: 0",
                                    "Com: 0"},
                                   "Take a piece",
                                   "can be played",
                                   "cannot be played"}));

using TableAccessibilityTest = WindowTest;

TEST_F(TableAccessibilityTest, NamesFollowTheGame) {
    Start({7});  // the draw takes 0-6
    QAccessibleInterface* face = FaceOf(table());
    QAccessibleInterface* hand = face->child(kHand);
    QTest::mouseClick(table().DrawButton(), Qt::LeftButton);
    ASSERT_EQ(hand->childCount(), 8);
    EXPECT_EQ(hand->text(QAccessible::Name), "Tu mano: 8 fichas");
    QAccessibleInterface* drawn = hand->child(7);
    EXPECT_EQ(drawn->text(QAccessible::Name), "0-6");
    EXPECT_EQ(drawn->text(QAccessible::Description), "se puede jugar");
    EXPECT_EQ(FixedPart(table(), kBoneyard)->text(QAccessible::Name), "Pozo: 13");

    QAccessibleInterface* laid = hand->child(3);
    EXPECT_EQ(laid->text(QAccessible::Name), "1-5");
    QTest::mouseClick(&table(), Qt::LeftButton, {}, TableWidget::SlotRect(Slot{4}).center());
    EXPECT_TRUE(laid->state().selected);
    const BoardCell& place = game().Cells()[kLeftFreeCell];
    QTest::mouseClick(&table(), Qt::LeftButton, {}, {place.Left + 10, place.Top + 10});
    ASSERT_TRUE(QTest::qWaitFor([&] { return game().AcceptsInput(); }, 2000));

    // The tile laid has left the hand: an interface still held for it is no longer valid, and
    // the tiles behind it moved down, the drawn one with them.
    ASSERT_EQ(hand->childCount(), 7);
    EXPECT_FALSE(laid->isValid());
    EXPECT_TRUE(laid->state().invalid);
    EXPECT_TRUE(laid->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(hand->indexOfChild(laid), -1);
    EXPECT_EQ(hand->child(3)->text(QAccessible::Name), "2-4");
    EXPECT_EQ(hand->indexOfChild(drawn), 6);
    EXPECT_EQ(FixedPart(table(), kComputerHand)->text(QAccessible::Name), "Fichas de la computadora: 5");

    // What the computer did, and its tile on the board until the person's next move.
    const ComputerTurnReport& turn = game().LastComputerTurn();
    ASSERT_TRUE(turn.laid);
    const QString tile = QStringLiteral("%1-%2").arg(turn.tile.Low).arg(turn.tile.High);
    const QString end = turn.side == Side::Left ? "extremo izquierdo" : "extremo derecho";
    ASSERT_EQ(face->childCount(), 5);
    QAccessibleInterface* move = face->child(2);
    EXPECT_EQ(move->role(), QAccessible::Notification);
    EXPECT_EQ(move->text(QAccessible::Name), "La computadora jugó " + tile + " en el " + end);
    QAccessibleInterface* board = face->child(kBoard);
    ASSERT_EQ(board->childCount(), 3);
    EXPECT_EQ(board->child(2)->text(QAccessible::Name), "Última de la computadora: " + tile + ", " + end);
    QTest::mouseClick(table().DrawButton(), Qt::LeftButton);
    EXPECT_EQ(face->childCount(), 4);
    EXPECT_EQ(board->childCount(), 2);
    EXPECT_FALSE(move->isValid());
}

// The computer's turn in words, in both languages.
TEST(ComputerTurnWordsTest, SaysWhatItDid) {
    struct Case {
        ComputerTurnReport turn;
        const char* spanish;
        const char* english;
    };
    const Case cases[] = {
        {{0, true, corvanda::Tile{3, 5, 0}, Side::Left, false}, "La computadora jugó 3-5 en el extremo izquierdo",
         "The computer laid 3-5 on the left end"},
        {{2, true, corvanda::Tile{0, 6, 0}, Side::Right, false}, "La computadora robó 2 fichas y jugó 0-6 en el extremo derecho",
         "The computer drew 2 tiles and laid 0-6 on the right end"},
        {{1, false, corvanda::Tile{}, Side::Left, true}, "La computadora robó 1 ficha y pasó", "The computer drew 1 tile and passed"},
        {{0, false, corvanda::Tile{}, Side::Left, true}, "La computadora pasó", "The computer passed"},
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComputerTurnWords(c.turn, Language::Spanish), QString::fromUtf8(c.spanish));
        EXPECT_EQ(ComputerTurnWords(c.turn, Language::English), QString::fromUtf8(c.english));
    }
}

// ---- Focus: the focused tile, or the open end of the arm chosen for a tile that fits both.

struct FocusCase {
    const char* name;
    std::vector<Qt::Key> keys;
    int child;  // the table's child that has the focus; -1: none of its own
    int tile;   // the tile that keeps the focus frame while an arm is chosen for it; -1: none
};

class TableFocus : public WindowTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(TableFocus, FollowsTheKeyboard) {
    StartOn(kBothArmsDeal);
    QAccessibleInterface* face = FaceOf(table());
    for (const Qt::Key key : GetParam().keys) QTest::keyClick(&table(), key);

    // The offscreen platform has no accessibility bridge, so the focus events go unheard; what a
    // tool asks for afterwards is checked instead.
    const int expected = GetParam().child;
    const QAccessibleInterface* focus = face->focusChild();
    int index = -1;
    if (focus) index = focus->role() == QAccessible::ListItem ? face->child(kHand)->indexOfChild(focus)
                                                              : 7 + face->child(kBoard)->indexOfChild(focus);
    EXPECT_EQ(index, expected);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(HandTile(table(), i)->state().focused, i == expected || i == GetParam().tile) << i;
    for (int k = kLeftEnd; k <= kRightEnd; ++k) EXPECT_EQ(FixedPart(table(), k)->state().focused, 7 + k == expected) << k;
}

constexpr Qt::Key kHome = Qt::Key_Home;
constexpr Qt::Key kRight = Qt::Key_Right;
constexpr Qt::Key kReturn = Qt::Key_Return;

INSTANTIATE_TEST_SUITE_P(
    Keys, TableFocus,
    ::testing::Values(FocusCase{"NoKey", {}, -1, -1}, FocusCase{"Right", {kRight}, 0, -1},
                      FocusCase{"End", {Qt::Key_End}, 6, -1},
                      FocusCase{"HomeRight", {kHome, kRight}, kBothArmsSlot - 1, -1},
                      FocusCase{"BothArmsLeftEnd", {kHome, kRight, kReturn}, 7 + kLeftEnd, kBothArmsSlot - 1},
                      FocusCase{"BothArmsRightEnd", {kHome, kRight, kReturn, kRight}, 7 + kRightEnd, kBothArmsSlot - 1},
                      FocusCase{"EscapeBackToTheTile", {kHome, kRight, kReturn, kRight, Qt::Key_Escape},
                                kBothArmsSlot - 1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvanda::ui::testing
