#pragma once

#include "exercises/rounds/RoundContracts.h"

class GameSettings;

/// What guess-the-number tells its strategy.
struct GuessNumberInit
{
    IReusable* host = nullptr;
    GameSettings* gameSettings = nullptr;
};

/// Guess-the-number judges its answers itself, so its strategy only ends the set.
class GuessNumberStandardGame : public IGame
{
public:
    GameType GetGameType() const override { return GameType::GuessNumber; }
    void Init(const GameArgs& args) override { _round = std::any_cast<GuessNumberInit>(args); }
    void OnInterrupt() override {}
    void ConfirmAnswer(const GameArgs& /*args*/) override {}
    bool RestConfirmAnswer(int& /*gameCount*/) override
    {
        _round.host->Finish({});
        return true;
    }

private:
    GuessNumberInit _round;
};
