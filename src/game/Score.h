#pragma once

namespace sharkpack {

// The score of one game (the turn being played, 1 in the first), whether it has passed the best, and its end:
// a game is over once a raft covers the cave or the player leaves it, and its score is posted exactly once.
class Score {
public:
    int round() const { return round_; }
    bool achievingBestScore() const { return achievingBestScore_; }
    // Some turn of this game has passed the stored best: its final score is the new best. (achievingBestScore
    // is false again at the end, the lost turn giving back the score the turn before had recorded.)
    bool setNewBest() const { return setNewBest_; }
    bool roundOver() const { return roundOver_; }

    // A resumed game goes on from its score (the tests start games at any score this way), and from whether it
    // had passed the best.
    void resumeAt(int round) { round_ = round; }
    void resumeAt(int round, bool achievingBestScore);
    void advance() { ++round_; }

    // Records the score of a turn just ended: the best score, the leaderboard and the struggle tier.
    void UpdateScoreProgress();
    // The turn advance has moved every piece. With a raft on the cave the game is over and its score goes back to
    // the turn just played; answers whether it is over.
    bool judgeCave(bool covered);
    void PostScoreForDefiniteRoundOver();
    // The player ends the game: its score is posted and the stored board removed.
    void ClearBoardAndPostScoreForDefiniteRoundOver();

private:
    // Posts the score once, writing the file only when clearing a stored board will not write it anyway.
    void postBeforeClearing();

    int round_ = 0;
    bool achievingBestScore_ = false;
    bool setNewBest_ = false;
    bool roundOver_ = false;
    bool scorePosted_ = false;
};

}  // namespace sharkpack
