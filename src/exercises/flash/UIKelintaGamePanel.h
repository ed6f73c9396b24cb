#pragma once

#include "app/roles/GameRoles.h"
#include "exercises/board/BoardController.h"
#include "exercises/flash/FlashArgs.h"
#include "exercises/input/INumpadInput.h"
#include "exercises/rounds/Replay.h"

/// Plays one flash exercise: the count-in, the numbers on the board, the answer, and the wait for what follows it.
class UIKelintaGamePanel : public Replay, public ISubmitAcceptor, public IFlashGame
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, dateText)
    /// The olympiad's count of exercises left.
    SCENE_OBJECT(inGameCountBckg)
    SCENE_REF(Label, inGameCountText)

public:
    /// Takes a `FlashPreset`.
    void Preset(const GameArgs& args) override;
    void Reuse() override { Preset(reusableArgs); }
    void NextGame() override;
    void Finish(QVector2D gameStat) override { std::exchange(returnAction, {})(gameStat); }
    void Notify(bool isOk, CallbackAction action) override;
    void OnSubmit() override;

    bool IsReplay() const override { return anotherTry; }
    void OnAcceptReplay() override;
    void OnDenyReplay() override;
    void DeactivateReplay() override;

    /// Refused while an answer is being judged and recorded.
    Q_INVOKABLE void OnClose();
    bool CloseIfActive() override;
    void OnManualSubmit() const;
    void OnManualAnswerUpdate() const { answerInput->SetText(answerInput->Text().trimmed()); }
    std::vector<int> PlayedSequence() const override { return reusableArgs.sequence; }

    std::shared_ptr<IGame> game;

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    void Init();
    void PrepareBoard();
    bool IsOlympiad() const;
    void UpdateInGameCountText() const;

    Routine Play();
    Routine CountIn();
    Routine ShowInOneLine();
    Routine ShowOneByOne();
    QString TextOf(int number) const;
    float DisplayTime(size_t index) const;
    void ActivateInput();
    void AskForAnswer();
    void StopPlaying();

    // UIKelintaGamePanelDevice.cpp: playing along with the electronic abacus.
    Routine StartDeviceGame();
    /// Runs a wait on the device. Should the device drop out, the exercise goes on by the clock.
    Routine WithDevice(Routine wait);
    Routine MoveDeviceTo(int step, bool isLast);
    Routine FollowLine(float totalDelay);
    /// Waits with the device for one number, which takes the beads to `result`.
    Routine WaitSimulator(int result, float customDelay, bool isLast);
    /// The time stands still while the beads are not clear.
    static Routine WaitInMind(float seconds);
    void OnDigitsChanged(int value) const;
    void OnButtonPressed() const { OnManualSubmit(); }
    void SubmitToDevice();
    void EsClear();

    FlashPreset reusableArgs;
    ReturnAction returnAction;
    QPointer<BoardController> boardCtrl;
    /// The board's own field. The panel outlives the room, so it is bound anew for each exercise.
    QPointer<Field> answerInput;
    bool inline_ = false;
    bool mind = false;
    int nextCorrectAnswer = -1;
    int gameCount = 0;
    double startTime = 0;
    bool anotherTry = true;
    bool blockExit = false;
    /// The numbers are being shown.
    bool gameActive = false;
    RoutineHandle readySteadyGoCrt;
    /// The device was there when the exercise began.
    bool isConnected = false;

    std::optional<std::array<QChar, 2>> _glyphs;
    /// As it was submitted; -1 for a text that is no number.
    int _submitted = -1;
    /// The device runs this exercise's step game.
    bool _followsDevice = false;
    RoutineHandle _deviceWait;
    RoutineHandle _endingDeviceGame;
};
