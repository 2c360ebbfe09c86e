/*
 * Holds the wording of the interface in two languages and hands it out by identifier. A lookup
 * uses the identifier's number directly as the row of a constant table, so the order of the rows
 * is part of the logic and is checked while compiling. Texts with names in braces are patterns:
 * the caller looks one up in the wanted language and then passes it to Fill with the values.
 * Nothing here changes at run time, so the functions share no mutable state and may be called in
 * any order.
 */
#include "core/texts.h"

#include <array>
#include <cstddef>

namespace corvanda {
namespace {

// One row of the table. The id plays no part in a lookup; it is there so that the compile-time
// check can compare it with the row's position. The views point at string literals, which last as
// long as the program. Where a row is a pattern, both languages must use the same names in the
// braces, because the caller passes one set of fillings whichever language is chosen; the names
// may stand in a different order in each.
struct Entry {
    Text id;
    std::string_view spanish;
    std::string_view english;
};

// Kept in the order of the enum; a static check below proves that every text has its row.
constexpr Entry kTable[] = {
    {Text::Caption, "Corvanda", "Corvanda"},
    {Text::MenuGame, "&Juego", "&Game"},
    {Text::MenuNew, "Nuevo", "New"},
    {Text::MenuPractice, "Práctica", "Practice"},
    {Text::MenuMatch, "Match", "Match"},
    {Text::MenuCenter, "Centrar", "Center"},
    {Text::MenuStatistics, "Estadísticas...", "Statistics..."},
    {Text::MenuExit, "Salir", "Exit"},
    {Text::MenuConfig, "&Configuración", "&Configuration"},
    {Text::MenuOptions, "Opciones...", "Options..."},
    {Text::MenuPieces, "Fichas...", "Pieces..."},
    {Text::MenuLanguage, "&Idioma - Language", "&Idioma - Language"},
    {Text::LanguageSpanish, "Español - Spanish", "Español - Spanish"},
    {Text::LanguageEnglish, "English - Inglés", "English - Inglés"},
    {Text::MenuHelp, "&?", "&?"},
    {Text::MenuReadme, "Readme.txt", "Readme.txt"},
    {Text::MenuAbout, "Acerca de..", "About.."},
    {Text::MenuSize, "&Tamaño", "&Size"},
    {Text::SizePercent, " %", "%"},
    {Text::SizeFit, "Ajustar a la pantalla", "Fit to screen"},
    {Text::DrawButtonDraw, "Pedir ficha", "Take a piece"},
    {Text::DrawButtonPass, "Paso", "Pass"},
    {Text::TotalsPlayer, "P1:", "P1:"},
    {Text::TotalsComputer, "Com:", "Com:"},
    {Text::PracticeWord, "Práctica", "Practice"},

    {Text::AskExit, "¿Salir de Corvanda?", "Exit Corvanda?"},
    {Text::AskAbandon, "¿Abandonar el juego actual?", "Terminate current game?"},
    {Text::CanPlay, "Ud. tiene fichas que se pueden jugar", "You have pieces that can be played"},
    {Text::NoMoreDraws, "Ya no mas", "Ya no mas"},
    {Text::OptionsEndMatch, "El juego actual sera terminado para reflejar los cambios",
     "The current game will be terminated"},
    {Text::OptionsEndHand, "La mano actual sera terminada para reflejar los cambios",
     "This round will be terminated"},
    {Text::StyleIncompatible,
     "El tipo de puntaje y el estilo de piezas son incompatibles. El puntaje sera cambiado a 'Por ficha' "
     "y el juego actual sera terminado",
     "The puntuation type and piece style are incompatible. The puntuation will be changed to 'Per pieces' "
     "and the current game will be terminated"},

    {Text::ButtonYes, "Sí", "Yes"},
    {Text::ButtonNo, "No", "No"},

    {Text::OkButton, "Aceptar", "O.K."},
    {Text::NoticePass, "Paso", "I Pass"},
    {Text::NoticeDraw, "Pido una ficha", "I take a piece"},
    {Text::NoticeBlocked, "Juego ahogado", "Blocked game"},

    {Text::ScoreCaption, "Puntaje", "Score"},
    {Text::ScoreHeadPlayer, "P1", "P1"},
    {Text::ScoreHeadComputer, "Com", "Com"},

    {Text::ResultWin, "Ud. gana !!", "You win !!"},
    {Text::ResultLose, "Ud. pierde !!", "You lose !!"},
    {Text::ScoreSeparator, " - ", " - "},

    {Text::OptionsCaption, "Opciones", "Options"},
    {Text::OptionsScoringFrame, "Tipo de puntuación", "Puntuation type"},
    {Text::OptionsPerUnit, "Por unidad", "Per unit"},
    {Text::OptionsPerTen, "Por decena", "Per tenth"},
    {Text::OptionsPerTile, "Por fichas", "Per pieces"},
    {Text::OptionsDifficultyFrame, "Nivel de dificultad", "Difficulty level"},
    {Text::OptionsEasy, "Facil", "Easy"},
    {Text::OptionsMedium, "Medio", "Medium"},
    {Text::OptionsHard, "Difícil", "Hard"},
    {Text::OptionsExpert, "Experto", "Expert"},
    {Text::OptionsTargetFrame, "Juego a:", "Game to:"},
    {Text::PointsWord, "puntos", "points"},
    {Text::OptionsGeneralFrame, "General", "General"},
    {Text::OptionsHints, "Señalar fichas que pueden ser jugadas", "Indicate pieces that can be played"},
    {Text::OptionsBlocked, "Terminar en juego ahogado", "Terminate immediately in blocked game"},
    {Text::OptionsLeave, "Dejar    ", "Leave"},
    {Text::OptionsMinus, "-", "-"},
    {Text::OptionsPlus, "+", "+"},
    {Text::OptionsReserveTail, "fichas en el pozo", "pieces to take"},
    {Text::CancelButton, "Cancelar", "Cancel"},

    {Text::StylesCaption, "Fichas", "Pieces"},
    {Text::StylesFrame, "Estilos de fichas", "Styles"},
    {Text::Style0, "Clásico", "Classic"},
    {Text::Style1, "Madera", "Wood"},
    {Text::Style2, "Mármol", "Marble"},
    {Text::Style3, "Romano", "Roman"},
    {Text::Style4, "Esmeralda", "Esmerald"},
    {Text::Style5, "Colores", "Colours"},
    {Text::Style6, "Banderas", "Flags"},
    {Text::Style7, "Geometría", "Geometry"},
    {Text::Style8, "Tránsito", "Traffic"},
    {Text::Style9, "Smiley!", "Smiley!"},
    {Text::StylesKind, "Tipo de fichas:", "Pieces type:"},
    {Text::StylesNumeric, "Numérico", "Numerical"},
    {Text::StylesFantasy, "Fantasía", "Fantasy"},

    {Text::StatsCaption, "Estadisticas", "Statistics"},
    {Text::StatsPlayed, "Partidos completados:", "Matches played"},
    {Text::StatsWins, "Ganados:", "Wins"},
    {Text::StatsLosses, "Perdidos:", "Loses"},
    {Text::StatsEasy, "Facil", "Easy"},
    {Text::StatsMedium, "Medio", "Medium"},
    {Text::StatsHard, "Difícil", "Hard"},
    {Text::StatsExpert, "Experto", "Expert"},
    {Text::StatsTotal, "Total", "Total"},
    {Text::StatsClear, "Borrar estadísticas", "Clear Statistics"},

    {Text::AboutCaption, "Acerca de Corvanda", "About Corvanda"},
    {Text::AboutTitle, "Corvanda", "Corvanda"},
    {Text::AboutVersion, "Versión 2.01 ", "Version 2.01 "},
    {Text::AboutCredit,
     "Dominó de doble seis para un jugador contra la computadora. Hecho con cariño por el equipo de Corvanda.",
     "Double-six dominoes against the computer.\nMade with care\nby the Corvanda team."},

    {Text::ReadmeFile, "readme.txt", "ereadme.txt"},

    {Text::MenuSuggest, "Sugerir jugada", "Suggest a move"},
    {Text::MenuReview, "Análisis", "Review"},
    {Text::MenuUndo, "Deshacer", "Undo"},
    {Text::OptionsTutor, "Tutor", "Tutor"},
    {Text::OptionsAnimations, "Animaciones", "Animations"},
    {Text::OptionsSound, "Sonido", "Sound"},
    {Text::ActionLeft, "{tile} a la izquierda", "{tile} on the left"},
    {Text::ActionRight, "{tile} a la derecha", "{tile} on the right"},
    {Text::ChancePercent, "{chance} %", "{chance}%"},
    {Text::LossPoints, "{loss}", "{loss}"},
    {Text::SuggestCaption, "Sugerir jugada", "Suggest a move"},
    {Text::SuggestHeadMove, "Jugada", "Move"},
    {Text::SuggestHeadHand, "Gana la mano", "Wins the hand"},
    {Text::SuggestHeadMatch, "Gana el match", "Wins the match"},
    {Text::SuggestHeadLoss, "Pierde", "Gives up"},
    {Text::SuggestRowSpoken, "{move}, {chance} de ganar, pierde {loss}", "{move}, {chance} to win, gives up {loss}"},
    {Text::TutorAsk,
     "Esta jugada deja {chance} de ganar el match; {best} deja {best chance}. ¿Jugar la suya de todos modos?",
     "This move leaves {chance} to win the match; {best} leaves {best chance}. Play yours anyway?"},
    {Text::TutorAskHand,
     "Esta jugada deja {chance} de ganar la mano; {best} deja {best chance}. ¿Jugar la suya de todos modos?",
     "This move leaves {chance} to win the hand; {best} leaves {best chance}. Play yours anyway?"},
    {Text::ReviewCaption, "Análisis", "Review"},
    {Text::ReviewButton, "Análisis", "Review"},
    {Text::ReviewHand, "Mano {n}", "Hand {n}"},
    {Text::ReviewWholeMatch, "El match hasta ahora", "The match so far"},
    {Text::ReviewWholePractice, "La práctica hasta ahora", "The practice so far"},
    {Text::ReviewHeadWho, "Quién", "Who"},
    {Text::ReviewHeadMove, "Jugada", "Move"},
    {Text::ReviewHeadBest, "Mejor jugada", "Best move"},
    {Text::ReviewHeadLoss, "Pierde", "Gives up"},
    {Text::ReviewHeadMark, "Nota", "Mark"},
    {Text::ReviewNoMoves, "Todavía no hay jugadas que analizar.", "No moves to review yet."},
    {Text::ReviewGivenUp, "Usted cedió {loss} puntos de probabilidad", "You gave up {loss} points of chance"},
    {Text::ReviewComputerGivenUp, "La computadora cedió {loss}", "The computer gave up {loss}"},
    {Text::ReviewLuck, "Suerte: {loss} puntos de probabilidad", "Luck: {loss} points of chance"},
    {Text::ReviewRating, "Su juego: {n}", "Your play: {n}"},
    {Text::ReviewExact, " (exacto)", " (exact)"},
    {Text::MarkNone, "", ""},
    {Text::MarkDoubtful, "Dudosa", "Doubtful"},
    {Text::MarkMistake, "Error", "Mistake"},
    {Text::MarkBlunder, "Error grave", "Blunder"},
    {Text::RatingNovice, "Novato", "Novice"},
    {Text::RatingBeginner, "Principiante", "Beginner"},
    {Text::RatingCasual, "Aficionado", "Casual"},
    {Text::RatingIntermediate, "Intermedio", "Intermediate"},
    {Text::RatingAdvanced, "Avanzado", "Advanced"},
    {Text::RatingExpert, "Experto", "Expert"},
    {Text::OptionsFewerSpoken, "Una ficha menos en el pozo", "One piece fewer to take"},
    {Text::OptionsMoreSpoken, "Una ficha más en el pozo", "One piece more to take"},
    {Text::OptionsReserveSpoken, "Dejar {n} fichas en el pozo", "Leave {n} pieces to take"},
};

// Runs in the compiler, not in the program. Equal length together with a matching id at each index
// means that no text is missing, doubled or out of place. To add a text, put its name in the enum
// before Count and its row at the same position in the table.
constexpr bool TableInEnumOrder() {
    // Count comes last in the enum, so its number is how many texts stand before it. This catches
    // a name added at the end without a row, which the loop below would miss because it visits
    // only the rows that exist.
    if (std::size(kTable) != static_cast<std::size_t>(Text::Count)) return false;
    // Catches what the length cannot show, such as two rows swapped or one row entered twice in
    // place of another. If rows 4 and 5 changed places, row 4 would carry id 5 and the check would
    // give false.
    for (std::size_t i = 0; i < std::size(kTable); ++i)
        if (static_cast<std::size_t>(kTable[i].id) != i) return false;
    return true;
}
// Tr indexes the table without searching or comparing ids, so a misplaced row would quietly show
// the wrong words. Here it stops the build instead.
static_assert(TableInEnumOrder(), "every Text needs exactly one row, in enum order");

}  // namespace

// The view returned points into the constant table, so it stays valid for good and the caller need
// not copy it. Patterns come back with their braces still in place; passing them through Fill is
// the caller's part.
std::string_view Tr(Text id, Language language) {
    // No bounds check: id must be a real text. Count is a number of rows and not a row, so passing
    // it would read one past the end.
    const Entry& e = kTable[static_cast<std::size_t>(id)];
    // Spanish is the fallback: a language value other than English gets it too.
    return language == Language::English ? e.english : e.spanish;
}

// Works on a copy, so the pattern from the table is left as it was and can be filled again with
// other values. A filling whose name does not occur in the pattern does nothing and raises no
// error, so a misspelt name shows up as braces left in the text.
std::string Fill(std::string_view pattern, std::initializer_list<Filling> fillings) {
    std::string out(pattern);
    // The fillings are applied one after another to the same string. A later one therefore also
    // sees the text put in by earlier ones: if a value contains "{n}" and a filling for n follows,
    // that part is replaced as well. Where values may hold braces, the order of the list matters.
    for (const Filling& f : fillings) {
        // The braces belong to the search text, which keeps names that contain one another apart.
        // "{chance}" is not found inside "{best chance}", and "{best}" does not match its
        // beginning.
        const std::string mark = "{" + std::string(f.name) + "}";
        // Replaces each occurrence, going on behind the value just put in, so a value that
        // contains its own mark cannot keep the loop running for ever. With "{chance}%" and the
        // value "62", the 8 characters at position 0 become 2, the text is "62%" and the search
        // resumes at position 2. An empty value simply removes the mark.
        for (std::size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + f.value.size()))
            out.replace(at, mark.size(), f.value);
    }
    return out;
}

}  // namespace corvanda
