// The language menu on the real main window: captions, the draw button in each state, the
// totals in a match and in practice, the check mark, and what is stored.

#include <QMenu>
#include <ostream>
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "ui/options_dialog.h"
#include "window_fixture.h"

namespace corvanda::ui::testing {
namespace {

// Drives the main window's language items and checks what changes on screen and in the store. Each
// switch case stores a language, starts the window, forces a match or practice state and a draw
// button state, and then triggers the other language's item. Captions, totals, ticks and the
// stored text are read back afterwards. The remaining tests cover a click that changes nothing and
// a dialog opened after a switch. The store must be filled before Start for the window to open in
// that language.
struct SwitchCase {
    const char* name;
    const char* storedLanguage;
    int switchTo;
    bool match;
    DrawButtonState button;
    const char* buttonBefore;
    const char* buttonAfter;
    const char* totalsAfter;  // nullptr: the match's numbers
};

// GoogleTest calls this to show a parameter; without it the struct would be printed as raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class LanguageSwitch : public WindowTest, public ::testing::WithParamInterface<SwitchCase> {
protected:
    // Menus carry a title and actions a text, so a submenu such as Menu1_0 is read here and the
    // plain items through ItemText.
    QString Title(const char* menu) { return window->findChild<QMenu*>(menu)->title(); }
    QAction* Item(const char* name) { return window->findChild<QAction*>(name); }
    QString ItemText(const char* name) { return Item(name)->text(); }
};

TEST_P(LanguageSwitch, RecaptionsTheWindowAndTranslatesTheButtonState) {
    const SwitchCase& c = GetParam();
    store.Write(section::Options, key::Language, c.storedLanguage);
    Start();
    SetMatchActive(game(), c.match);
    // The totals are set in practice too, so those cases show that the word replaces real numbers
    // rather than an empty place.
    SetTotals(game(), 12, 7, game().GetMatch().HandNumber());
    Steps(game()).SetUp(c.button);
    window->Refresh();
    // Confirms the old caption first; otherwise a button that had the new text from the start
    // would pass the check after the switch.
    ASSERT_EQ(table().DrawButton()->text(), QString::fromUtf8(c.buttonBefore));

    Item(c.switchTo == 1 ? "idioma_1" : "idioma_0")->trigger();

    EXPECT_EQ(store.Read(section::Options, key::Language), std::to_string(c.switchTo));
    EXPECT_EQ(table().DrawButton()->text(), QString::fromUtf8(c.buttonAfter));
    // Without totalsAfter the numbers set above must survive the switch, 12 and 7. In practice
    // both seats show the same word, so PracticePassToSpanish expects "Práctica" twice.
    EXPECT_EQ(game().TotalText(Seat::Person), c.totalsAfter ? c.totalsAfter : "12");
    EXPECT_EQ(game().TotalText(Seat::Computer), c.totalsAfter ? c.totalsAfter : "7");
    EXPECT_EQ(Item("idioma_0")->isChecked(), c.switchTo == 0);
    EXPECT_EQ(Item("idioma_1")->isChecked(), c.switchTo == 1);

    const bool english = c.switchTo == 1;
    EXPECT_EQ(window->windowTitle(), "Corvanda");
    // The shown texts are copied while this list is built, so it has to come after the trigger.
    // Two entries, "Match" and the language menu's title, are the same in both languages.
    const std::vector<std::pair<QString, const char*>> captions = {
        {Title("Menu_Juego"), english ? "&Game" : "&Juego"},
        {Title("Menu1_0"), english ? "New" : "Nuevo"},
        {ItemText("SubNew_0"), english ? "Practice" : "Práctica"},
        {ItemText("SubNew_1"), "Match"},
        {ItemText("Menu1_1"), english ? "Center" : "Centrar"},
        {ItemText("Menu1_2"), english ? "Statistics..." : "Estadísticas..."},
        {ItemText("Menu1_4"), english ? "Exit" : "Salir"},
        {Title("Menu_config"), english ? "&Configuration" : "&Configuración"},
        {ItemText("Menu2_0"), english ? "Options..." : "Opciones..."},
        {ItemText("Menu2_2"), english ? "Pieces..." : "Fichas..."},
        {ItemText("Acerca"), english ? "About.." : "Acerca de.."},
        {Title("Menu_idioma"), "&Idioma - Language"},
    };
    for (const auto& [shown, expected] : captions) EXPECT_EQ(shown, QString::fromUtf8(expected));
}

// In a match both button states are switched in both directions; practice takes one state each
// way.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageSwitch,
    ::testing::Values(
        SwitchCase{"MatchDrawToEnglish", "0", 1, true, DrawButtonState::Draw, "Pedir ficha", "Take a piece", nullptr},
        SwitchCase{"MatchPassToEnglish", "0", 1, true, DrawButtonState::Pass, "Paso", "Pass", nullptr},
        SwitchCase{"MatchPassToSpanish", "1", 0, true, DrawButtonState::Pass, "Pass", "Paso", nullptr},
        SwitchCase{"MatchDrawToSpanish", "1", 0, true, DrawButtonState::Draw, "Take a piece", "Pedir ficha", nullptr},
        SwitchCase{"PracticeDrawToEnglish", "0", 1, false, DrawButtonState::Draw, "Pedir ficha", "Take a piece",
                   "Practice"},
        SwitchCase{"PracticePassToSpanish", "1", 0, false, DrawButtonState::Pass, "Pass", "Paso", "Práctica"}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

using LanguageMenu = WindowTest;

// The ticked item is no change: nothing is written, not even the same text again.
TEST_F(LanguageMenu, ClickingTheTickedLanguageStoresNothing) {
    // The empty text stands for a store without the key, where the Spanish item is the ticked one.
    for (const char* stored : {"", "1"}) {
        SCOPED_TRACE(stored);
        store = MemorySettingsStore();
        if (*stored) store.Write(section::Options, key::Language, stored);
        Start();
        // Taken after Start, so that anything written while the window starts is on both sides of
        // the comparison.
        const auto before = store.Entries();
        const char* ticked = *stored ? "idioma_1" : "idioma_0";
        window->findChild<QAction*>(ticked)->trigger();
        EXPECT_EQ(store.Entries(), before);
        EXPECT_TRUE(window->findChild<QAction*>(ticked)->isChecked());
        EXPECT_EQ(window->findChild<QMenu*>("Menu_Juego")->title(), *stored ? "&Game" : "&Juego");
        // The window goes before the next round replaces the store and starts another one.
        window.reset();
    }
}

// Windows other than the main one take their texts when they open.
TEST_F(LanguageMenu, OptionsOpenedAfterASwitchAreInTheNewLanguage) {
    Start();
    window->findChild<QAction*>("idioma_1")->trigger();
    QString caption;
    // Set up before RunOptions, which shows a modal dialog and returns once that is closed; the
    // closing is done in here. If no dialog came, caption would stay empty and the comparison
    // would fail.
    OnModal([&caption](QWidget* dialog) {
        caption = dialog->windowTitle();
        dialog->close();
    });
    RunOptions(game(), window.get());
    EXPECT_EQ(caption, "Options");
}

}  // namespace
}  // namespace corvanda::ui::testing
