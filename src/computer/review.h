#pragma once
// The coach's review of a hand: each move weighed as the expert weighs it, from what the mover
// could see, against the best move there; what was given up, and how much of the person's chance
// came from the deal and the draws rather than from the play.

#include <cstdint>
#include <vector>

#include "computer/expert.h"

namespace corvanda {

// One move of a hand as the mover saw it: the view and the rules are the mover's own.
struct Decision {
    Seat seat = Seat::Person;
    TableView view;
    ExpertRules rules;
    Action taken;
};

// The moves of one hand, in order.
struct HandLog {
    std::vector<Decision> decisions;
};

// How much a move gave up, in chance (0 to 1). The bounds of each mark, the tutor's threshold and
// the rating's words are set here and nowhere else.
enum class Mark : std::uint8_t { None, Doubtful, Mistake, Blunder };
inline constexpr double kDoubtfulLoss = 0.02;
inline constexpr double kMistakeLoss = 0.05;
inline constexpr double kBlunderLoss = 0.12;
constexpr Mark MarkFor(double loss) {
    return loss >= kBlunderLoss ? Mark::Blunder : loss >= kMistakeLoss ? Mark::Mistake
           : loss >= kDoubtfulLoss ? Mark::Doubtful : Mark::None;
}
// The tutor speaks up before a lay that gives up more than this.
inline constexpr double kTutorThreshold = 0.05;

// The person's play over a match, by the chance given up per move that had a choice; a word for
// it only once there were enough choices to tell.
inline constexpr int kChoicesToRate = 5;
enum class Rating : std::uint8_t { Novice, Beginner, Casual, Intermediate, Advanced, Expert };
Rating RatingFor(double lossPerChoice);

// The figure a review or a hint speaks of: the match's chance in a match, else the hand's.
inline double Chance(const Worth& w, bool inMatch) { return inMatch ? w.match : w.hand; }

struct MoveReview {
    Seat seat = Seat::Person;
    Action taken;
    Action best;
    double takenChance = 0;
    double bestChance = 0;
    double loss = 0;  // chance given up against the best
    Mark mark = Mark::None;
    bool choice = false;  // there was more than one thing to do
    bool exact = false;   // the rest of the hand was solved exactly
};

struct HandReview {
    std::vector<MoveReview> moves;
    double personLoss = 0;    // chance the person gave up over the hand
    double computerLoss = 0;  // and the computer
    double luck = 0;          // the change in the person's chance across the deal and their draws
    int personChoices = 0;    // the person's moves that had a choice
    bool inMatch = false;
};

// Weighs every move of the hand. The luck of the deal is measured at the person's first move (from
// their chance before the hand); a draw's, as the chance at the person's next move less the draw's.
HandReview Review(const HandLog& log, Expert& expert);

struct MatchReview {
    double personLoss = 0;
    double computerLoss = 0;
    double luck = 0;
    int personChoices = 0;
    Rating rating = Rating::Novice;
    bool rated = false;  // the person had at least one choice to rate
};
MatchReview Summarise(const std::vector<HandReview>& hands);

}  // namespace corvanda
