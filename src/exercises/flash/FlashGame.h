#pragma once

#include "exercises/flash/FlashArgs.h"

/// What all strategies of the flash game panel share: reading the answer, showing the verdict, counting the exercise.
class FlashGame : public IGame
{
public:
    GameType GetGameType() const override { return round.gameType; }
    void Init(const GameArgs& args) override;
    void OnInterrupt() override;

protected:
    /// Reads the answer and colours it on the board, where `showRightAnswer` puts the right one in its place.
    void Judge(const FlashAnswer& answer, bool showRightAnswer);
    /// Counts the exercise as played. True when it was the set's last; otherwise the next is asked for.
    bool CountExercise(int& gameCount) const;

    FlashInit round;
    /// -1 also for an answer that is no number.
    int inputAnswerInt = -1;
    int localNextCorrectAnswer = -1;
    bool isRight = false;
};
