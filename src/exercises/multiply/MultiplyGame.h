#pragma once

#include "exercises/rounds/RoundContracts.h"
#include "net/records/OldApiRecords.h"

class UIKelintaMultiplyPanel;

/// What the multiplication panel tells its strategy.
struct MultiplyInit
{
    /// The product, held within an int whatever a server sends.
    int Product() const;

    UIKelintaMultiplyPanel* host = nullptr;
    SequenceMultiplyResponse response;
};

/// What the multiplication strategies share. `ConfirmAnswer` takes the seconds used, as an int.
class MultiplyGame : public IGame
{
public:
    GameType GetGameType() const override { return GameType::Multiply; }
    void Init(const GameArgs& args) override { round = std::any_cast<MultiplyInit>(args); }
    void ConfirmAnswer(const GameArgs& args) override;
    bool RestConfirmAnswer(int& gameCount) override;

protected:
    virtual void WriteResult(int secondsUsed) = 0;
    virtual void EndSet() {}
    /// Whether a wrong answer brings the same example back.
    virtual bool ReplaysWrongAnswer() const { return true; }
    virtual bool LooksAtBoardOnReplay() const;

    void WriteRightAnswer(int abacus) const;
    void StopPlaying() const;
    void LeaveHomework() const;
    void LeaveForMenu() const;

    MultiplyInit round;
    int inputAnswerInt = -1;
    bool isRight = false;
};

/// A free game, from the shelf or the map.
class MultiplyStandardGame : public MultiplyGame
{
public:
    void OnInterrupt() override;

private:
    void WriteResult(int) override { WriteRightAnswer(round.response.abacus); }
};

class MultiplyManualHomeworkGame : public MultiplyGame
{
public:
    void OnInterrupt() override;

private:
    void WriteResult(int) override { WriteRightAnswer(0); }
    void EndSet() override;
    bool LooksAtBoardOnReplay() const override { return true; }
};

/// Against the clock, with at most one more try for each example.
class MultiplyAutoHomeworkGame : public MultiplyGame
{
public:
    void ConfirmAnswer(const GameArgs& args) override;
    void OnInterrupt() override;

private:
    bool IsFinal() const;
    void WriteResult(int secondsUsed) override;
    void EndSet() override;
    bool ReplaysWrongAnswer() const override { return false; }
};
