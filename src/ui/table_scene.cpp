/*
 * Compares two snapshots of the game and lists the movements and sounds that lead from one to the
 * other. SceneOf takes the snapshot; ChangeBetween sorts the difference into a new deal, a
 * position taken back or ordinary play. Only ordinary play goes through AddLays, AddHandMoves and
 * AddReveal, which append to the same SceneChange. Movements end at places in the later scene,
 * while a tile leaving or shifting within a hand is looked up in the earlier one.
 */
#include "ui/table_scene.h"

#include <algorithm>

#include "game/game.h"
#include "ui/table_widget.h"

namespace corvanda::ui {
namespace {

std::vector<int> NumbersOf(const Hand& hand) {
    std::vector<int> numbers;
    for (const Tile t : hand) numbers.push_back(TileNumber(t));
    return numbers;
}

QRect HandRect(Seat seat, Slot slot) {
    return seat == Seat::Person ? TableWidget::SlotRect(slot) : TableWidget::ComputerSlotRect(slot);
}

// The rectangle round both halves of a laid tile; the cell after `first` must exist in the scene.
QRect PairRect(const TableScene& scene, Cell first) {
    return TableWidget::CellRect(Item(scene.cells, first)) | TableWidget::CellRect(Item(scene.cells, first + 1));
}

// Every face kind other than Level and Turned counts as a free place here.
bool IsOutline(const BoardCell& cell) {
    return cell.Face.kind != FaceKind::Level && cell.Face.kind != FaceKind::Turned;
}

// The slot 1..n of a tile in a hand's numbers, or kNoSlot.
Slot SlotOf(const std::vector<int>& hand, int number) {
    const auto at = std::find(hand.begin(), hand.end(), number);
    return at == hand.end() ? kNoSlot : Slot{static_cast<int>(at - hand.begin()) + 1};
}

const std::vector<int>& HandOf(const TableScene& scene, Seat seat) {
    return seat == Seat::Person ? scene.person : scene.computer;
}

// `slot` is where the tile stood before it left the hand, so it can lie past the end of the hand
// as it is now. The computer's tile sets out face down and turns on the way.
Movement Lay(const TableScene& after, Cell first, Seat from, Slot slot) {
    return {.kind = MoveKind::Lay, .from = HandRect(from, slot), .to = PairRect(after, first),
            .turnsUp = from == Seat::Computer, .duration = kLayTime, .cell = first};
}

// Free places turned into laid tiles: each gives its first cell.
std::vector<Cell> NewlyLaid(const TableScene& before, const TableScene& after) {
    std::vector<Cell> laid;
    // Cells beyond the shorter scene have no counterpart to compare with.
    const auto shared = static_cast<int>(std::min(before.cells.size(), after.cells.size()));
    for (int c = 0; c + 1 < shared; ++c) {
        const Cell first{c};
        if (IsOutline(Item(before.cells, first)) && IsOutline(Item(before.cells, first + 1)) &&
            !IsOutline(Item(after.cells, first)) && !IsOutline(Item(after.cells, first + 1))) {
            laid.push_back(first);
            // Steps over the tile's second half: a tile on cells 4 and 5 gives 4, and the search
            // goes on at 6.
            ++c;
        }
    }
    return laid;
}

void AddLays(const TableScene& before, const TableScene& after, std::optional<QRect> dropped, SceneChange& change) {
    for (const Cell first : NewlyLaid(before, after)) {
        const int low = Item(after.cells, first).Face.value;
        const int high = Item(after.cells, first + 1).Face.value;
        // The board may show the halves in either order, while the number is asked for with the
        // lower value first: 5 and 2 become 2 and 5.
        const int number = TileNumber(std::min(low, high), std::max(low, high));
        ++change.laid;
        for (const Seat seat : {Seat::Person, Seat::Computer}) {
            // Searched in the earlier hands, since the tile has left its hand by now. One found in
            // neither still counts as laid but gets no movement.
            const Slot slot = SlotOf(HandOf(before, seat), number);
            if (slot == kNoSlot) continue;
            Movement lay = Lay(after, first, seat, slot);
            // A dragged tile is already near its place, so it settles from where it was let go
            // instead of setting out from the hand again.
            if (seat == Seat::Person && dropped) {
                lay.from = *dropped;
                lay.duration = kDropSettleTime;
            }
            change.movements.push_back(lay);
        }
    }
}

// Tiles that moved within a hand close up over a gap; tiles new to it came from the boneyard, in
// the order the boneyard gives them.
void AddHandMoves(const TableScene& before, const TableScene& after, SceneChange& change) {
    // Caps the draw movements at the number of tiles that left the boneyard; further tiles new to
    // a hand simply appear.
    const int newDraws = std::max(0, after.drawn - before.drawn);
    for (const Seat seat : {Seat::Person, Seat::Computer}) {
        const std::vector<int>& now = HandOf(after, seat);
        for (int i = 0; i < static_cast<int>(now.size()); ++i) {
            const Slot slot{i + 1};
            const Slot was = SlotOf(HandOf(before, seat), now[static_cast<std::size_t>(i)]);
            const QRect to = HandRect(seat, slot);
            Movement move;
            move.to = to;
            move.faceDown = seat == Seat::Computer;
            move.seat = seat;
            move.slot = slot;
            // A tile keeps its number when its slot changes, so a tile from slot 5 found in slot 4
            // glides one place over.
            if (was != kNoSlot && was != slot) {
                move.kind = MoveKind::CloseUp;
                move.from = HandRect(seat, was);
                move.duration = kCloseUpTime;
            } else if (was == kNoSlot && change.drawn < newDraws) {
                move.kind = MoveKind::Draw;
                // With 3 drawn before and two new tiles, they set out from boneyard places 3 and
                // 4. The increment also feeds the count that decides the draw sound, and the
                // person's tiles are taken first.
                move.from = TableWidget::BoneyardTileRect(std::min(before.drawn + change.drawn++, 13));
                move.turnsUp = seat == Seat::Person;
                move.faceDown = seat == Seat::Computer;
                move.duration = kDrawTime;
            } else {
                continue;
            }
            change.movements.push_back(move);
        }
    }
}

// At the end of a hand the computer's tiles turn face up one after another, within the reveal's time.
void AddReveal(const TableScene& after, SceneChange& change) {
    const int n = static_cast<int>(after.computer.size());
    // The last tile starts after (n - 1) steps, which is at most the whole time less one turn, so
    // it finishes within the whole. A single tile has no step, and the check also avoids dividing
    // by zero.
    const int step = n > 1 ? std::min(kTurnTime / 2, (kRevealWholeTime - kTurnTime) / (n - 1)) : 0;
    for (int i = 0; i < n; ++i) {
        const Slot slot{i + 1};
        const QRect place = HandRect(Seat::Computer, slot);
        change.movements.push_back({.kind = MoveKind::Reveal, .from = place, .to = place, .turnsUp = true,
                                    .delay = i * step, .duration = kTurnTime, .seat = Seat::Computer,
                                    .slot = slot});
    }
}

// The hand's points show in the totals as soon as it is scored; totals set back to nought (a new
// match) ring nothing.
Chime ChimeBetween(const TableScene& before, const TableScene& after) {
    if (after.playerTotal < before.playerTotal || after.computerTotal < before.computerTotal) return Chime::None;
    // If both totals rose at once, the person's would be the one heard.
    if (after.playerTotal > before.playerTotal) return Chime::HandWon;
    if (after.computerTotal > before.computerTotal) return Chime::HandLost;
    return Chime::None;
}

}  // namespace

TableScene SceneOf(const Game& game) {
    TableScene scene;
    scene.deal = game.HandsDealt();
    scene.person = NumbersOf(game.PlayerHand());
    scene.computer = NumbersOf(game.ComputerHand());
    // Copied rather than referred to, so the snapshot stays as it was while the game goes on.
    scene.cells.assign(game.Cells().begin(), game.Cells().end());
    scene.drawn = game.GetPosition().Bones().Drawn();
    scene.revealed = game.ComputerRevealed();
    scene.playerTotal = game.GetMatch().PlayerTotal();
    scene.computerTotal = game.GetMatch().ComputerTotal();
    scene.lastComputer = game.LastComputerCells()[0];
    return scene;
}

SceneChange ChangeBetween(const TableScene& before, const TableScene& after, std::optional<QRect> dropped) {
    SceneChange change;
    // A negative deal marks a scene with nothing to compare against, so neither movement nor sound
    // comes of it.
    if (before.deal < 0) return change;
    change.chime = ChimeBetween(before, after);
    if (after.deal != before.deal) {
        change.anew = true;
        // When the computer leads, its first tile is down before the new hand is first painted:
        // it comes from the end of its hand.
        if (after.lastComputer != kNoCell && after.lastComputer + 1 <= Cell{static_cast<int>(after.cells.size()) - 1}) {
            // The laid tile is no longer in the hand: with 6 tiles left it sets out from slot 7.
            const Slot next{static_cast<int>(after.computer.size()) + 1};
            change.movements.push_back(Lay(after, after.lastComputer, Seat::Computer, next));
            change.laid = 1;
        }
        return change;
    }
    // Ordinary play does not shrink the board or refill the boneyard, so the table goes straight
    // to the new state without movements.
    if (after.cells.size() < before.cells.size() || after.drawn < before.drawn) {  // taken back
        change.anew = true;
        return change;
    }
    AddLays(before, after, dropped, change);
    AddHandMoves(before, after, change);
    // Added last because TableMotion lets a later movement to the same slot replace an earlier
    // one: a computer tile due to close up turns over in its new place instead.
    if (!before.revealed && after.revealed) AddReveal(after, change);
    return change;
}

}  // namespace corvanda::ui
