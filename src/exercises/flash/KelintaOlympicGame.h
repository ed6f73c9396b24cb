#pragma once

#include "exercises/flash/FlashGame.h"

/// The olympiad's strategy: one try for each sequence. It sums up over all the sets that it is used for.
class KelintaOlympicGame : public FlashGame
{
public:
    void OnInterrupt() override;
    void ConfirmAnswer(const GameArgs& args) override;
    bool RestConfirmAnswer(int& gameCount) override;

private:
    /// Right answers, and the seconds that all answers took.
    QVector2D gameStat;
};
