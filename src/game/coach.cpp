#include <algorithm>

#include "computer/table_view.h"
#include "core/places.h"
#include "game/coach_words.h"
#include "game/game.h"

namespace corvanda {
namespace {

// Practice goes on for as long as the person likes; its review keeps the latest hands.
constexpr std::size_t kHandsKept = 100;
// Room for the decisions of a whole hand at once (a hand has 15 to 30 or so), so that recording a
// hand does not grow its list five times over.
constexpr std::size_t kDecisionsAHand = 32;

}  // namespace

// The options a seat's search weighs a move by, with the totals seen from that seat.
ExpertRules Game::RulesFor(Seat seat) const {
    ExpertRules r;
    const std::optional<Scoring> type = ScoringType(store_);
    r.hand.scoringType = type;
    r.hand.blockedEnds = AhogoOn(store_);
    r.match = match_.Active() && type;
    const bool computer = seat == Seat::Computer;
    r.myTotal = computer ? match_.ComputerTotal() : match_.PlayerTotal();
    r.otherTotal = computer ? match_.PlayerTotal() : match_.ComputerTotal();
    r.target = r.match ? TargetFor(type) : 0;
    return r;
}

Weighing Game::WeighFor(Seat seat) {
    const TableView view = SeenFrom(position_, seat, DrawLimit(store_));
    const ExpertRules rules = RulesFor(seat);
    return coach_.Weigh(view, rules, SeedOf(view, rules));
}

bool Game::MaySuggest() const {
    return AcceptsInput() && !computerRevealed_ && position_.ToMove() == Seat::Person && !PlayerHand().Empty();
}

Weighing Game::Suggest() {
    if (!MaySuggest()) return {};
    shell_.Repaint();
    shell_.SetBusyPointer(true);
    Weighing w = WeighFor(Seat::Person);
    shell_.SetBusyPointer(false);
    return w;
}

void Game::PlayAction(const Action& action) {
    if (!MaySuggest()) return;
    switch (action.kind) {
    case ActionKind::Lay: {
        const Slot slot = PlayerHand().Find(action.tile.Low, action.tile.High);
        if (slot == kNoSlot) return;
        DragDrop(LowPicture(slot), board_.FreeCell(action.side));
        return;
    }
    case ActionKind::Draw:
        if (drawButton_ == DrawButtonState::Draw) DrawButtonClick();
        return;
    case ActionKind::Pass:
        // The person chose to pass: the button need not first say that no draw is left.
        if (position_.HasPlayable(Seat::Person) || position_.Bones().MayDraw(DrawLimit(store_))) return;
        drawButton_ = DrawButtonState::Pass;
        DrawButtonClick();
        return;
    }
}

// Asked before a lay is made: below the threshold nothing is said.
bool Game::TutorAllows(const Action& action) {
    if (!TutorOn(store_)) return true;
    const Weighing w = WeighFor(Seat::Person);
    const auto mine = std::ranges::find_if(w.actions, [&action](const WeighedAction& a) { return a.action == action; });
    if (mine == w.actions.end() || mine->loss <= kTutorThreshold) return true;
    const WeighedAction& best = w.actions.front();
    const Language lang = Lang();
    const std::string text = Fill(Tr(w.inMatch ? Text::TutorAsk : Text::TutorAskHand, lang),
                                  {{"chance", ChanceText(Chance(mine->worth, w.inMatch), lang)},
                                   {"best chance", ChanceText(Chance(best.worth, w.inMatch), lang)},
                                   {"best", ActionName(best.action, lang)}});
    return shell_.Ask(text, Tr(Text::Caption, lang), Buttons::YesNo, Icon::Question) == Answer::Yes;
}

void Game::Record(Seat seat, const Action& action) {
    if (handLogs_.empty()) BeginHandLog();
    handLogs_.back().decisions.push_back({seat, SeenFrom(position_, seat, DrawLimit(store_)), RulesFor(seat), action});
}

void Game::BeginHandLog() {
    if (handLogs_.size() >= kHandsKept) handLogs_.erase(handLogs_.begin());
    handLogs_.emplace_back().decisions.reserve(kDecisionsAHand);
}

// A match that ends takes its hands with it; one given up keeps the hand already dealt after it.
void Game::EndMatchLogs(EndMode mode) {
    if (mode == EndMode::Abandon && !handLogs_.empty()) {
        handLogs_.erase(handLogs_.begin(), handLogs_.end() - 1);
        return;
    }
    handLogs_.clear();
}

HandReview Game::ReviewHand(std::size_t index) {
    if (index >= handLogs_.size()) return {};
    return Review(handLogs_[index], coach_);
}

}  // namespace corvanda
