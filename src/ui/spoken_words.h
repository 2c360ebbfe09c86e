#pragma once
// Words a screen reader speaks and no window shows: the names of the table's parts, what the
// computer did, the headers of the score sheet and statistics as read aloud. They stand apart from
// the window's text table (core/texts), in both languages all the same.

#include <QString>

#include "core/codes.h"

namespace corvanda {
struct ComputerTurnReport;
}

namespace corvanda::ui {

struct Words {
    const char* spanish;
    const char* english;
    QString In(Language lang) const { return QString::fromUtf8(lang == Language::English ? english : spanish); }
};

namespace spoken {
constexpr Words kTable{"Mesa de juego", "Game table"};
constexpr Words kHand{"Tu mano: %1 fichas", "Your hand: %1 tiles"};
constexpr Words kHandOne{"Tu mano: 1 ficha", "Your hand: 1 tile"};
constexpr Words kBoard{"Tablero", "Board"};
constexpr Words kPanel{"Pozo y tanteo", "Boneyard and score"};
constexpr Words kCanBePlayed{"se puede jugar", "can be played"};
constexpr Words kCannotBePlayed{"no se puede jugar", "cannot be played"};
constexpr Words kLeftEndName{"Extremo izquierdo", "Left end"};
constexpr Words kRightEndName{"Extremo derecho", "Right end"};
constexpr Words kBoneyardName{"Pozo", "Boneyard"};
constexpr Words kComputerHandName{"Fichas de la computadora", "Computer's tiles"};
constexpr Words kLaidLast{"Última de la computadora: %1, %2", "Laid last by the computer: %1, %2"};
constexpr Words kLeftEnd{"extremo izquierdo", "left end"};
constexpr Words kRightEnd{"extremo derecho", "right end"};
constexpr Words kComputer{"La computadora", "The computer"};
constexpr Words kDrewOne{"robó 1 ficha", "drew 1 tile"};
constexpr Words kDrewMany{"robó %1 fichas", "drew %1 tiles"};
constexpr Words kLaid{"jugó %1 en el %2", "laid %1 on the %2"};
constexpr Words kPassed{"pasó", "passed"};
constexpr Words kAnd{"y", "and"};
constexpr Words kStruck{"tachada", "struck"};
}  // namespace spoken

// "3-5": a tile as it is read.
QString TileWords(int low, int high);
// The computer's latest turn in a sentence ("La computadora robó 2 fichas y jugó 0-6 en el
// extremo izquierdo"); empty when it has done nothing since the person's last move.
QString ComputerTurnWords(const ComputerTurnReport& report, Language lang);

}  // namespace corvanda::ui
