/*
 * Turns the coach's actions, figures and marks into words: a text is picked by language through
 * Tr, and where it has a gap, Fill puts the computed value in. TileName needs no language and
 * serves ActionName.
 */
#include "game/coach_words.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace corvanda {

std::string TileName(Tile tile) { return std::to_string(tile.Low) + "-" + std::to_string(tile.High); }

// A draw or a pass returns the draw button's own words; only a lay goes on to read side and tile.
std::string ActionName(const Action& action, Language language) {
    switch (action.kind) {
    case ActionKind::Draw: return std::string(Tr(Text::DrawButtonDraw, language));
    case ActionKind::Pass: return std::string(Tr(Text::DrawButtonPass, language));
    case ActionKind::Lay: break;
    }
    const Text pattern = action.side == Side::Left ? Text::ActionLeft : Text::ActionRight;
    return Fill(Tr(pattern, language), {{"tile", TileName(action.tile)}});
}

std::string ChanceText(double chance, Language language) {
    // Clamped before rounding, so 1.02 still reads 100; halves round up, 0.625 giving 63.
    const long percent = std::lround(std::clamp(chance, 0.0, 1.0) * 100.0);
    return Fill(Tr(Text::ChancePercent, language), {{"chance", std::to_string(percent)}});
}

// One decimal, with the language's decimal mark; a loss too small to show reads as nothing lost.
std::string LossText(double loss, Language language) {
    char text[32];
    // The loss is a fraction shown in points, 0.031 as 3.1; the cut-off also keeps a tiny negative
    // from printing as -0.0.
    std::snprintf(text, sizeof text, "%.1f", std::abs(loss) < 0.0005 ? 0.0 : loss * 100.0);
    std::string s = text;
    if (language == Language::Spanish)
        for (char& c : s)
            if (c == '.') c = ',';
    return Fill(Tr(Text::LossPoints, language), {{"loss", s}});
}

std::string_view MarkWord(Mark mark, Language language) {
    // The mark's value is the index, so this order must follow the enum's.
    static constexpr Text kWords[] = {Text::MarkNone, Text::MarkDoubtful, Text::MarkMistake, Text::MarkBlunder};
    return Tr(kWords[static_cast<std::size_t>(mark)], language);
}

std::string_view RatingWord(Rating rating, Language language) {
    static constexpr Text kWords[] = {Text::RatingNovice, Text::RatingBeginner, Text::RatingCasual,
                                      Text::RatingIntermediate, Text::RatingAdvanced, Text::RatingExpert};
    return Tr(kWords[static_cast<std::size_t>(rating)], language);
}

}  // namespace corvanda
