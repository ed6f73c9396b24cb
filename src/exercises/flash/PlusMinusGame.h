#pragma once

#include "exercises/flash/FlashGame.h"

/// The strategies that may repeat a sequence until it is answered rightly.
class PlusMinusGame : public FlashGame
{
public:
    void ConfirmAnswer(const GameArgs& args) override;
    bool RestConfirmAnswer(int& gameCount) final;

protected:
    /// The same sequence may come again, so its answer is not given away.
    virtual bool MayTryAgain() const { return round.repeat; }
    /// The answer counts: it is right, or there is no further try.
    bool IsFinal() const { return isRight || !MayTryAgain(); }
    virtual void WriteResult() const = 0;
    virtual void EndSet() const = 0;

    static void ReturnToMenu();
    /// Hides the homework's clock too.
    static void LeaveForMenu();
};

/// Free play.
class KelintaStandardGame : public PlusMinusGame
{
public:
    void OnInterrupt() override;

protected:
    void WriteResult() const override;
    void EndSet() const override;
};
