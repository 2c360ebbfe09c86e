// The two-language text table, walked row by row against the texts the windows must show,
// oddities included: they are the program's own wording and are kept as they stand.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "core/texts.h"

namespace corvanda {
namespace {

// One expected table entry. EveryTextInBothLanguages compares its two wordings with what Tr
// returns, while NoTextLeftUnchecked uses just the id, counting rows to prove that the table
// covers the enum.
struct Row {
    // Goes into the failure trace and is never compared, so it can be reworded freely.
    const char* where;
    // Must be unique within kExpected, because a second row with the same id makes the count in
    // NoTextLeftUnchecked 2 and fails it.
    Text id;
    // The views point at string literals, which live for the whole program, so rows can be copied
    // into the vector without owning their text.
    std::string_view spanish;
    std::string_view english;
};

// Row order has no effect on the tests, since lookups go by id; the groups are for the reader.
// Spaces inside the quotes count: "Dejar    " keeps its four trailing spaces, and the percent text
// has a leading space in Spanish but none in English. Equal wordings under different ids, such as
// "Facil" for OptionsEasy and StatsEasy, still need a row each. A new text id needs a row here
// unless FreeWording exempts it.
const std::vector<Row> kExpected = {
    // Main window
    {"main window caption", Text::Caption, "Corvanda", "Corvanda"},
    {"Menu_Juego", Text::MenuGame, "&Juego", "&Game"},
    {"Menu1(0)", Text::MenuNew, "Nuevo", "New"},
    {"SubNew(0)", Text::MenuPractice, "Práctica", "Practice"},
    {"SubNew(1)", Text::MenuMatch, "Match", "Match"},
    {"Menu1(1)", Text::MenuCenter, "Centrar", "Center"},
    {"Menu1(2)", Text::MenuStatistics, "Estadísticas...", "Statistics..."},
    {"Menu1(4)", Text::MenuExit, "Salir", "Exit"},
    {"Menu_config", Text::MenuConfig, "&Configuración", "&Configuration"},
    {"Menu2(0)", Text::MenuOptions, "Opciones...", "Options..."},
    {"Menu2(2)", Text::MenuPieces, "Fichas...", "Pieces..."},
    {"Menu_idioma", Text::MenuLanguage, "&Idioma - Language", "&Idioma - Language"},
    {"idioma(0)", Text::LanguageSpanish, "Español - Spanish", "Español - Spanish"},
    {"idioma(1)", Text::LanguageEnglish, "English - Inglés", "English - Inglés"},
    {"Menu_Ayuda", Text::MenuHelp, "&?", "&?"},
    {"Txt(0)", Text::MenuReadme, "Readme.txt", "Readme.txt"},
    {"Acerca", Text::MenuAbout, "Acerca de..", "About.."},
    {"size menu", Text::MenuSize, "&Tamaño", "&Size"},
    {"size menu, after a percentage", Text::SizePercent, " %", "%"},
    {"size menu, fit item", Text::SizeFit, "Ajustar a la pantalla", "Fit to screen"},
    {"draw button, draw state", Text::DrawButtonDraw, "Pedir ficha", "Take a piece"},
    {"draw button, pass state", Text::DrawButtonPass, "Paso", "Pass"},
    {"Label3(0)", Text::TotalsPlayer, "P1:", "P1:"},
    {"Label3(1)", Text::TotalsComputer, "Com:", "Com:"},
    {"Label4 in practice", Text::PracticeWord, "Práctica", "Practice"},
    // Message boxes
    {"exit question", Text::AskExit, "¿Salir de Corvanda?", "Exit Corvanda?"},
    {"new game in a match", Text::AskAbandon, "¿Abandonar el juego actual?", "Terminate current game?"},
    {"draw refused", Text::CanPlay, "Ud. tiene fichas que se pueden jugar", "You have pieces that can be played"},
    {"no draw left", Text::NoMoreDraws, "Ya no mas", "Ya no mas"},
    {"options changed in a match", Text::OptionsEndMatch, "El juego actual sera terminado para reflejar los cambios",
     "The current game will be terminated"},
    {"options changed in practice", Text::OptionsEndHand, "La mano actual sera terminada para reflejar los cambios",
     "This round will be terminated"},
    {"fantasy style in a match", Text::StyleIncompatible,
     "El tipo de puntaje y el estilo de piezas son incompatibles. El puntaje sera cambiado a 'Por ficha' y el "
     "juego actual sera terminado",
     "The puntuation type and piece style are incompatible. The puntuation will be changed to 'Per pieces' and "
     "the current game will be terminated"},
    // The message boxes' own buttons, so that a Spanish game does not ask in English
    {"message box Yes", Text::ButtonYes, "Sí", "Yes"},
    {"message box No", Text::ButtonNo, "No", "No"},
    // Notice window, and the OK button of every window
    {"Command1 (OK)", Text::OkButton, "Aceptar", "O.K."},
    {"notice: computer passes", Text::NoticePass, "Paso", "I Pass"},
    {"notice: computer draws", Text::NoticeDraw, "Pido una ficha", "I take a piece"},
    {"notice: blocked game", Text::NoticeBlocked, "Juego ahogado", "Blocked game"},
    // Score sheet
    {"score sheet caption", Text::ScoreCaption, "Puntaje", "Score"},
    {"score sheet Label3(0)", Text::ScoreHeadPlayer, "P1", "P1"},
    {"score sheet Label3(1)", Text::ScoreHeadComputer, "Com", "Com"},
    // Match result
    {"result: player won", Text::ResultWin, "Ud. gana !!", "You win !!"},
    {"result: computer won", Text::ResultLose, "Ud. pierde !!", "You lose !!"},
    {"result: between the totals", Text::ScoreSeparator, " - ", " - "},
    // Options
    {"options caption", Text::OptionsCaption, "Opciones", "Options"},
    {"options Frame1", Text::OptionsScoringFrame, "Tipo de puntuación", "Puntuation type"},
    {"options Option1(0)", Text::OptionsPerUnit, "Por unidad", "Per unit"},
    {"options Option1(1)", Text::OptionsPerTen, "Por decena", "Per tenth"},
    {"options Option1(2)", Text::OptionsPerTile, "Por fichas", "Per pieces"},
    {"options Frame2", Text::OptionsDifficultyFrame, "Nivel de dificultad", "Difficulty level"},
    {"options Option1(3)", Text::OptionsEasy, "Facil", "Easy"},
    {"options Option1(4)", Text::OptionsMedium, "Medio", "Medium"},
    {"options Option1(5)", Text::OptionsHard, "Difícil", "Hard"},
    {"options Option1(6)", Text::OptionsExpert, "Experto", "Expert"},
    {"options Frame3", Text::OptionsTargetFrame, "Juego a:", "Game to:"},
    {"options after a target", Text::PointsWord, "puntos", "points"},
    {"options Frame4", Text::OptionsGeneralFrame, "General", "General"},
    {"options Check1", Text::OptionsHints, "Señalar fichas que pueden ser jugadas",
     "Indicate pieces that can be played"},
    {"options Check2", Text::OptionsBlocked, "Terminar en juego ahogado", "Terminate immediately in blocked game"},
    {"options Label1(0)", Text::OptionsLeave, "Dejar    ", "Leave"},
    {"options Command2(0)", Text::OptionsMinus, "-", "-"},
    {"options Command2(1)", Text::OptionsPlus, "+", "+"},
    {"options Label1(1)", Text::OptionsReserveTail, "fichas en el pozo", "pieces to take"},
    {"Command1(0) (Cancel)", Text::CancelButton, "Cancelar", "Cancel"},
    // Tile styles
    {"styles caption", Text::StylesCaption, "Fichas", "Pieces"},
    {"styles Frame2", Text::StylesFrame, "Estilos de fichas", "Styles"},
    {"styles Option1(0)", Text::Style0, "Clásico", "Classic"},
    {"styles Option1(1)", Text::Style1, "Madera", "Wood"},
    {"styles Option1(2)", Text::Style2, "Mármol", "Marble"},
    {"styles Option1(3)", Text::Style3, "Romano", "Roman"},
    {"styles Option1(4)", Text::Style4, "Esmeralda", "Esmerald"},
    {"styles Option1(5)", Text::Style5, "Colores", "Colours"},
    {"styles Option1(6)", Text::Style6, "Banderas", "Flags"},
    {"styles Option1(7)", Text::Style7, "Geometría", "Geometry"},
    {"styles Option1(8)", Text::Style8, "Tránsito", "Traffic"},
    {"styles Option1(9)", Text::Style9, "Smiley!", "Smiley!"},
    {"styles Label1", Text::StylesKind, "Tipo de fichas:", "Pieces type:"},
    {"styles Label2, numeric", Text::StylesNumeric, "Numérico", "Numerical"},
    {"styles Label2, fantasy", Text::StylesFantasy, "Fantasía", "Fantasy"},
    // Statistics
    {"statistics caption", Text::StatsCaption, "Estadisticas", "Statistics"},
    {"statistics Label1(0)", Text::StatsPlayed, "Partidos completados:", "Matches played"},
    {"statistics Label1(1)", Text::StatsWins, "Ganados:", "Wins"},
    {"statistics Label1(2)", Text::StatsLosses, "Perdidos:", "Loses"},
    {"statistics Label1(5)", Text::StatsEasy, "Facil", "Easy"},
    {"statistics Label1(6)", Text::StatsMedium, "Medio", "Medium"},
    {"statistics Label1(7)", Text::StatsHard, "Difícil", "Hard"},
    {"statistics Label1(9)", Text::StatsExpert, "Experto", "Expert"},
    {"statistics Label1(8)", Text::StatsTotal, "Total", "Total"},
    {"statistics Command2", Text::StatsClear, "Borrar estadísticas", "Clear Statistics"},
    // About
    {"about caption", Text::AboutCaption, "Acerca de Corvanda", "About Corvanda"},
    {"about Label1(0)", Text::AboutTitle, "Corvanda", "Corvanda"},
    {"about Label1(1)", Text::AboutVersion, "Versión 2.01 ", "Version 2.01 "},
    // Help files
    {"read-me file", Text::ReadmeFile, "readme.txt", "ereadme.txt"},
    // The coach's commands and the words of its rating
    {"game menu, suggest", Text::MenuSuggest, "Sugerir jugada", "Suggest a move"},
    {"game menu, review", Text::MenuReview, "Análisis", "Review"},
    {"game menu, undo", Text::MenuUndo, "Deshacer", "Undo"},
    {"options, tutor", Text::OptionsTutor, "Tutor", "Tutor"},
    {"options, animations", Text::OptionsAnimations, "Animaciones", "Animations"},
    {"options, sound", Text::OptionsSound, "Sonido", "Sound"},
    {"score sheet, review", Text::ReviewButton, "Análisis", "Review"},
    {"lowest rating", Text::RatingNovice, "Novato", "Novice"},
    {"highest rating", Text::RatingExpert, "Experto", "Expert"},
    {"options Command2(0), spoken", Text::OptionsFewerSpoken, "Una ficha menos en el pozo", "One piece fewer to take"},
    {"options Command2(1), spoken", Text::OptionsMoreSpoken, "Una ficha más en el pozo", "One piece more to take"},
    {"options Label2, spoken", Text::OptionsReserveSpoken, "Dejar {n} fichas en el pozo", "Leave {n} pieces to take"},
};

// The credit text's wording is ours, and so is the coach's below its commands; only the credit's
// shape is fixed, and the coach's patterns must name what they fill.
bool FreeWording(Text id) {
    // The exempt range depends on the declaration order of the Text enum. An id inserted between
    // these two ends becomes exempt without any change here, and one moved out of the range starts
    // to need a row in kExpected.
    const auto first = static_cast<int>(Text::ActionLeft);
    const auto last = static_cast<int>(Text::RatingExpert);
    const int i = static_cast<int>(id);
    // AboutCredit is exempt wherever it stands in the enum. The three ids named after the range
    // test have fixed wording and rows of their own, so they are taken back out. RatingExpert
    // shows both parts at work: with i equal to last it passes the range test, then its own
    // exclusion makes the result false, so it marks the end of the range without being exempt.
    return id == Text::AboutCredit || (i >= first && i <= last && id != Text::ReviewButton && id != Text::RatingNovice &&
                                       id != Text::RatingExpert);
}

// Goes from the table to the program, so it can't notice an id that has no row;
// NoTextLeftUnchecked covers that direction.
TEST(TextTable, EveryTextInBothLanguages) {
    for (const Row& row : kExpected) {
        // Attaches the row's label to failures raised in this pass of the loop, since both
        // expectations below are shared by all rows and the line number alone would not tell which
        // text differs.
        SCOPED_TRACE(row.where);
        // EXPECT rather than ASSERT lets the loop carry on after a mismatch, so one run reports
        // every differing text in both languages. The comparison is exact, so a lost accent or
        // space fails.
        EXPECT_EQ(Tr(row.id, Language::Spanish), row.spanish);
        EXPECT_EQ(Tr(row.id, Language::English), row.english);
    }
}

// Goes from the enum to the table, so that a text added to the program can't stay out of the
// comparison above unnoticed.
TEST(TextTable, NoTextLeftUnchecked) {
    // Relies on the ids running from 0 without gaps and on Count standing after the last real
    // text. Count itself is not looked up.
    for (int i = 0; i < static_cast<int>(Text::Count); ++i) {
        const auto id = static_cast<Text>(i);
        // An exempt id may still have a row; it is then compared by the other test but not counted
        // here.
        if (FreeWording(id)) continue;
        const auto rows = std::count_if(kExpected.begin(), kExpected.end(), [id](const Row& r) { return r.id == id; });
        // A count of 0 means the id has no row, and 2 or more means it was entered repeatedly. The
        // message gives the number because an id without a row has no label to show.
        EXPECT_EQ(rows, 1) << "text id " << i;
    }
}

// AboutCredit has no row in kExpected, so its shape is checked here in place of its wording.
TEST(TextTable, CreditTextIsThreeLinesInEnglish) {
    EXPECT_FALSE(Tr(Text::AboutCredit, Language::Spanish).empty());
    const std::string_view english = Tr(Text::AboutCredit, Language::English);
    // Counts separators, not lines: three lines joined by line breaks hold two of them, and a
    // further break after the third line would make 3 and fail.
    EXPECT_EQ(std::count(english.begin(), english.end(), '\n'), 2);
}

// Only 1 means English; a stored language the program never writes reads as Spanish.
TEST(TextTable, AnyLanguageButOneIsSpanish) {
    // The list mixes a plain "0", whole numbers on either side of the valid pair, a fraction and a
    // word. "1.5" matters most: a reader that cut off the fraction would get 1 and choose English.
    for (const char* stored : {"0", "2", "-1", "255", "1.5", "uno"}) {
        SCOPED_TRACE(stored);
        // A new store for each text, so nothing written in an earlier pass can influence the
        // result.
        MemorySettingsStore store;
        // Written straight into the store as raw text, the way an edited settings file could hold
        // it, with no repair step run before the read.
        store.Write(section::Options, key::Language, stored);
        const Language language = StoredLanguage(store);
        // Both texts checked here differ between the languages, "Opciones" against "Options" and
        // "Paso" against "I Pass". A text such as "Total", which is the same in both, would pass
        // whichever language was chosen.
        EXPECT_EQ(Tr(Text::OptionsCaption, language), "Opciones");
        EXPECT_EQ(Tr(Text::NoticePass, language), "Paso");
    }
}

}  // namespace
}  // namespace corvanda
