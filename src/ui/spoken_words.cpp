/*
 * Turns a tile or the computer's turn into words for a screen reader, filling the header's
 * patterns in the language asked for.
 */
#include "ui/spoken_words.h"

#include <QStringList>

#include "game/game.h"

namespace corvanda::ui {

QString TileWords(int low, int high) { return QStringLiteral("%1-%2").arg(low).arg(high); }

QString ComputerTurnWords(const ComputerTurnReport& report, Language lang) {
    if (report.IsEmpty()) return {};
    QStringList parts;
    if (report.drawn == 1) parts << spoken::kDrewOne.In(lang);
    if (report.drawn > 1) parts << spoken::kDrewMany.In(lang).arg(report.drawn);
    if (report.laid) {
        const Words& end = report.side == Side::Left ? spoken::kLeftEnd : spoken::kRightEnd;
        parts << spoken::kLaid.In(lang).arg(TileWords(report.tile.Low, report.tile.High), end.In(lang));
    }
    if (report.passed) parts << spoken::kPassed.In(lang);
    // Only what happened gets a part: two tiles drawn, then a pass, reads "The computer drew 2
    // tiles and passed".
    return spoken::kComputer.In(lang) + ' ' + parts.join(' ' + spoken::kAnd.In(lang) + ' ');
}

}  // namespace corvanda::ui
