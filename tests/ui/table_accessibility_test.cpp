// What a screen reader learns of the table: the hand tiles, the open ends, the boneyard, the
// computer's hand, the totals and the draw button, in both languages, and where the focus is.

#include <QAccessible>
#include <QTest>

#include "core/places.h"
#include "window_fixture.h"

namespace corvanda::ui::testing {
namespace {

// The table's own children after the hand's tiles, in order.
enum Fixed { kLeftEnd, kRightEnd, kBoneyard, kComputerHand, kPlayerTotal, kComputerTotal, kFixedCount };

QAccessibleInterface* FaceOf(TableWidget& table) { return QAccessible::queryAccessibleInterface(&table); }

QPoint GlobalCentre(const QWidget& widget, const QRect& local) { return widget.mapToGlobal(local.center()); }

struct LanguageCase {
    const char* idioma;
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
    const QStringList tiles = {"0-1", "0-2", "0-3", "1-5", "2-4", "0-4", "1-2"};
    const int own = static_cast<int>(tiles.size()) + kFixedCount;
    ASSERT_EQ(face->childCount(), own + 1);

    for (int i = 0; i < tiles.size(); ++i) {
        QAccessibleInterface* tile = face->child(i);
        ASSERT_NE(tile, nullptr) << i;
        const bool fits = i == 3;  // only 1-5 fits the ends 5 and 6
        EXPECT_EQ(tile->role(), QAccessible::ListItem) << i;
        EXPECT_EQ(tile->text(QAccessible::Name), tiles[i]);
        EXPECT_EQ(tile->text(QAccessible::Description), fits ? c.canPlay : c.cannotPlay) << i;
        EXPECT_EQ(tile->state().disabled, !fits) << i;
        EXPECT_FALSE(tile->state().focused) << i;
        EXPECT_EQ(tile->rect(), QRect(table().mapToGlobal(TableWidget::SlotRect(i + 1).topLeft()), QSize(40, 20)));
        EXPECT_EQ(tile->parent(), face);
        EXPECT_EQ(face->indexOfChild(tile), i);
    }
    for (int k = 0; k < kFixedCount; ++k) {
        QAccessibleInterface* item = face->child(tiles.size() + k);
        ASSERT_NE(item, nullptr) << k;
        EXPECT_EQ(item->text(QAccessible::Name), c.fixed[k]);
        EXPECT_TRUE(item->text(QAccessible::Description).isEmpty()) << k;
        EXPECT_EQ(face->indexOfChild(item), tiles.size() + k);
    }
    QAccessibleInterface* button = face->child(own);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->object(), table().DrawButton());
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), c.drawButton);
    EXPECT_EQ(face->indexOfChild(button), own);

    // The draw button stands inside the boneyard's frame and is found before it.
    EXPECT_EQ(face->childAt(GlobalCentre(table(), TableWidget::SlotRect(4)).x(),
                            GlobalCentre(table(), TableWidget::SlotRect(4)).y()),
              face->child(3));
    const QPoint onButton = GlobalCentre(table(), table().DrawButton()->geometry());
    EXPECT_EQ(face->childAt(onButton.x(), onButton.y()), button);
    const QPoint onBoneyard = GlobalCentre(table(), TableWidget::BoneyardRect());
    EXPECT_EQ(face->childAt(onBoneyard.x(), onBoneyard.y()), face->child(tiles.size() + kBoneyard));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TableAccessibility,
    ::testing::Values(LanguageCase{"0",
                                   {"Extremo izquierdo: 5", "Extremo derecho: 6", "Pozo: 14",
                                    "Fichas de la computadora: 6", "P1: 0", "Com: 0"},
                                   "Pedir ficha",
                                   "se puede jugar",
                                   "no se puede jugar"},
                      LanguageCase{"1",
                                   {"Left end: 5", "Right end: 6", "Boneyard: 14", "Computer's tiles: 6", "P1: 0",
                                    "Com: 0"},
                                   "Take a piece",
                                   "can be played",
                                   "cannot be played"}));

using TableAccessibilityTest = WindowTest;

TEST_F(TableAccessibilityTest, NamesFollowTheGame) {
    Start({7});  // the draw takes 0-6
    QAccessibleInterface* face = FaceOf(table());
    QTest::mouseClick(table().DrawButton(), Qt::LeftButton);
    ASSERT_EQ(face->childCount(), 8 + kFixedCount + 1);
    QAccessibleInterface* drawn = face->child(7);
    EXPECT_EQ(drawn->text(QAccessible::Name), "0-6");
    EXPECT_EQ(drawn->text(QAccessible::Description), "se puede jugar");
    EXPECT_EQ(face->child(8 + kBoneyard)->text(QAccessible::Name), "Pozo: 13");

    QTest::mouseClick(&table(), Qt::LeftButton, {}, TableWidget::SlotRect(4).center());
    EXPECT_TRUE(face->child(3)->state().selected);
    const BoardCell& place = game().Cells()[kLeftFreeCell];
    QTest::mouseClick(&table(), Qt::LeftButton, {}, {place.Left + 10, place.Top + 10});
    ASSERT_TRUE(QTest::qWaitFor([&] { return game().AcceptsInput(); }, 2000));

    // The hand is one shorter: an interface still held for its last slot is no longer valid.
    ASSERT_EQ(face->childCount(), 7 + kFixedCount + 1);
    EXPECT_FALSE(drawn->isValid());
    EXPECT_TRUE(drawn->state().invalid);
    EXPECT_TRUE(drawn->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(face->indexOfChild(drawn), -1);
    EXPECT_EQ(face->child(3)->text(QAccessible::Name), "2-4");  // the tiles behind the 1-5 moved down
    EXPECT_EQ(face->child(7 + kComputerHand)->text(QAccessible::Name), "Fichas de la computadora: 5");
    EXPECT_EQ(face->child(7 + kRightEnd)->text(QAccessible::Name), "Extremo derecho: 6");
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
    EXPECT_EQ(focus ? face->indexOfChild(focus) : -1, expected);
    for (int i = 0; i < 7 + kFixedCount; ++i)
        EXPECT_EQ(face->child(i)->state().focused, i == expected || i == GetParam().tile) << i;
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
