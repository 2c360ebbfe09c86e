#pragma once
// The coach's figures and moves in words, as its windows and questions show them.

#include <string>

#include "computer/review.h"
#include "computer/weighing.h"
#include "core/texts.h"

namespace corvanda {

std::string TileName(Tile tile);                         // "3-5"
std::string ActionName(const Action& action, Language language);  // "3-5 on the left", "Take a piece"
std::string ChanceText(double chance, Language language);         // "62 %" / "62%"
std::string LossText(double loss, Language language);             // points of chance, "3,1" / "3.1"
std::string_view MarkWord(Mark mark, Language language);
std::string_view RatingWord(Rating rating, Language language);

}  // namespace corvanda
