#pragma once
// Every text the player sees, in Spanish (0) and English (1).

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/codes.h"

namespace corvanda {

enum class Text {
    // Main window
    Caption,
    MenuGame, MenuNew, MenuPractice, MenuMatch, MenuCenter, MenuStatistics, MenuExit,
    MenuConfig, MenuOptions, MenuPieces,
    MenuLanguage, LanguageSpanish, LanguageEnglish,
    MenuHelp, MenuReadme, MenuAbout,
    MenuSize, SizePercent, SizeFit,  // the size menu; SizePercent follows the number ("150 %")
    DrawButtonDraw, DrawButtonPass,
    TotalsPlayer, TotalsComputer, PracticeWord,
    // Message boxes
    AskExit, AskAbandon, CanPlay, NoMoreDraws,
    OptionsEndMatch, OptionsEndHand, StyleIncompatible,
    ButtonYes, ButtonNo,  // the message boxes' buttons; OK and Cancel are OkButton and CancelButton
    // Notice window
    OkButton, NoticePass, NoticeDraw, NoticeBlocked,
    // Score sheet
    ScoreCaption, ScoreHeadPlayer, ScoreHeadComputer,
    // Match result
    ResultWin, ResultLose, ScoreSeparator,
    // Options
    OptionsCaption, OptionsScoringFrame, OptionsPerUnit, OptionsPerTen, OptionsPerTile,
    OptionsDifficultyFrame, OptionsEasy, OptionsMedium, OptionsHard, OptionsExpert,
    OptionsTargetFrame, PointsWord, OptionsGeneralFrame, OptionsHints, OptionsBlocked,
    OptionsLeave, OptionsMinus, OptionsPlus, OptionsReserveTail, CancelButton,
    // Tile styles
    StylesCaption, StylesFrame,
    Style0, Style1, Style2, Style3, Style4, Style5, Style6, Style7, Style8, Style9,
    StylesKind, StylesNumeric, StylesFantasy,
    // Statistics
    StatsCaption, StatsPlayed, StatsWins, StatsLosses,
    StatsEasy, StatsMedium, StatsHard, StatsExpert, StatsTotal, StatsClear,
    // About
    AboutCaption, AboutTitle, AboutVersion, AboutCredit,
    // Help files
    ReadmeFile,
    // The coach. Patterns fill {tile}, {move}, {best}, {chance}, {best chance}, {loss}, {n}.
    MenuSuggest, MenuReview, MenuUndo, OptionsTutor, OptionsAnimations, OptionsSound,
    ActionLeft, ActionRight, ChancePercent, LossPoints,
    SuggestCaption, SuggestHeadMove, SuggestHeadHand, SuggestHeadMatch, SuggestHeadLoss, SuggestRowSpoken,
    TutorAsk, TutorAskHand,
    ReviewCaption, ReviewButton, ReviewHand, ReviewWholeMatch, ReviewWholePractice, ReviewHeadWho,
    ReviewHeadMove, ReviewHeadBest, ReviewHeadLoss, ReviewHeadMark, ReviewNoMoves,
    ReviewGivenUp, ReviewComputerGivenUp, ReviewLuck, ReviewRating, ReviewExact,
    MarkNone, MarkDoubtful, MarkMistake, MarkBlunder,
    RatingNovice, RatingBeginner, RatingCasual, RatingIntermediate, RatingAdvanced, RatingExpert,
    // What a screen reader hears of the options window's reserve: the two buttons, and the count
    // ("{n}") as it changes.
    OptionsFewerSpoken, OptionsMoreSpoken, OptionsReserveSpoken,
    Count
};

// The text in the language.
std::string_view Tr(Text id, Language language);

// A pattern with each "{name}" replaced by its value; names not given stay as they are.
struct Filling {
    std::string_view name;
    std::string value;
};
std::string Fill(std::string_view pattern, std::initializer_list<Filling> fillings);

}  // namespace corvanda
