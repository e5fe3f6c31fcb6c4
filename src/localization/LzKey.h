#pragma once

namespace sharkpack {

// Every text the game shows; every table holds every key. A_ is an achievement title, Ae_ its description.
// New keys go at the end.
enum class LzKey : int {
    Instruct1,
    Instruct2,
    Instruct3,
    Instruct4,
    ContinueTurn,
    BestScore,
    Score,
    Play,
    Restart,
    RestartConfirm,
    Yes,
    No,
    YouWin,
    PlayAgain,
    NextObjective,
    Hint,
    HintDescription,
    A_HighScore,
    Ae_HighScore,
    A_Professional,
    Ae_Professional,
    A_ManEater,
    Ae_ManEater,
    A_SharkWhisper,
    Ae_SharkWhisper,
    A_Skills,
    Ae_Skills,
    A_Nuisance,
    Ae_Nuisance,
    A_Wrestler,
    Ae_Wrestler,
    A_Tidy,
    Ae_Tidy,
    A_RiskTaker,
    Ae_RiskTaker,
    A_Resurrection,
    Ae_Resurrection,
    A_Committed,
    Ae_Committed,
    A_Rookie,
    Ae_Rookie,
    A_HighVoltage,
    Ae_HighVoltage,
    A_CloseQuarters,
    Ae_CloseQuarters,
    A_ColorChief,
    Blue,
    Purple,
    Magenta,
    Ae_ColorChief,
    UnlockThemeTitle,
    UnlockThemeMessage,
    Ok,
    ThemeUnlockedTitle,
    ThemeUnlockedMessage,
    // The service screens.
    BestScoresTitle,
    AchievementsTitle,
    NoGamesYet,
    NoAchievementsYet,
    CloseScreen,
    LeaderboardPlace,    // {0}: the place of a leaderboard row
    NoGamesYetHint,      // under NoGamesYet
    AchievementsEarned,  // {0} earned of {1}
    // The final dialog's best-score line when the game has just set it.
    NewBestScore,
    // What the first games teach, once each, in the hint label.
    LessonSlingshot,
    LessonRaftColours,
    LessonLifeRings,
    LessonGaps,
};

}  // namespace sharkpack
