#pragma once

#include "exercises/flash/PlusMinusGame.h"

/// What the old server's two kinds of homework share.
class KelintaHomeworkGame : public PlusMinusGame
{
protected:
    void LeaveHomework() const;
};

/// Homework against the clock. The first wrong answer to a sequence is not written: another try is offered.
class KelintaAutoHomeworkGame : public KelintaHomeworkGame
{
public:
    void OnInterrupt() override;
    void ConfirmAnswer(const GameArgs& args) override;

protected:
    bool MayTryAgain() const override;
    void WriteResult() const override;
    void EndSet() const override;
};

/// Homework that a teacher has put together.
class KelintaManualHomeworkGame : public KelintaHomeworkGame
{
public:
    void OnInterrupt() override;

protected:
    void WriteResult() const override;
    void EndSet() const override;
};
