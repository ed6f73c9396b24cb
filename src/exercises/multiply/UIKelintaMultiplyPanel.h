#pragma once

#include "app/roles/GameRoles.h"
#include "app/roles/PanelRoles.h"
#include "engine/widgets/Field.h"
#include "engine/widgets/FillBar.h"
#include "exercises/input/INumpadInput.h"
#include "exercises/multiply/MultiplyGame.h"
#include "exercises/rounds/Replay.h"
#include "exercises/rounds/RoundRoles.h"
#include "exercises/shelf/ShelfRoles.h"

#include <QVector2D>

/// The multiplication game's screen. For each example it asks the server for a number and a factor, shows them on
/// the abacus, and hands the answer, typed or set on the electronic abacus, to its strategy.
class UIKelintaMultiplyPanel : public Replay,
                               public INumpadGamePanel,
                               public IShelfGame,
                               public IGameStarter,
                               public ISubmitAcceptor,
                               public IGameCountView,
                               public IMultiplyGame
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(firstPanel)
    SCENE_OBJECT(multiplyGamePanel)
    SCENE_OBJECT(homeworkBtn)
    SCENE_OBJECT(statBtn)
    SCENE_OBJECT(inGameCountBckg)
    SCENE_REF(Label, inGameCountText)
    SCENE_REF(Label, dateText)
    SCENE_REF(Field, answerInput)
    SCENE_REF(FillBar, timerImage)

public:
    void InitWithNumpad(const SceneObject& numpadPanel) override;
    GameChoice Choose(GameType gameType) override;
    void OnStartGame(GameType gameType, std::shared_ptr<IGame> strategy, INumpadInput* input,
                     ReturnAction onReturn) override;
    /// Plays an example; without one the game only waits to be left.
    void SequenceReceived(std::optional<SequenceMultiplyResponse> response, bool isNew);

    /// `args` is the example, an optional SequenceMultiplyResponse.
    void Preset(const GameArgs& args) override;
    void Reuse() override { Preset(GameArgs(reusableArgs)); }
    void NextGame() override { OnStartGame(GameType::Multiply, game, numpadInput, returnAction); }
    void Finish(QVector2D gameStat) override;
    void Notify(bool isOk, CallbackAction action) override;
    void OnSubmit() override;

    bool IsReplay() const override { return anotherTry; }
    void OnAcceptReplay() override;
    void OnDenyReplay() override;
    void DeactivateReplay() override;

    void OnReset();
    void HideAllSubPanels();
    void ClearAnswer() const;
    void UpdateGameCount(int count) override;
    bool QuitIfActive() override;

    const MultiplyInit& Example() const { return _example; }

    /// Leaves the screen.
    Q_INVOKABLE void OnQuitButton();
    /// Leaves a running set, unless an answer is being dealt with.
    Q_INVOKABLE void OnGameQuit();
    Q_INVOKABLE void OnHelp() const;
    Q_INVOKABLE void OnCapacity() { HideAllSubPanels(); }
    Q_INVOKABLE void OnManualSubmit();
    Q_INVOKABLE void OnManualAnswerUpdate() const { answerInput->SetText(answerInput->Text().trimmed()); }
    Q_INVOKABLE static void OnHomework();
    Q_INVOKABLE static void GoStatPanel();
    Q_INVOKABLE static void FeedbackToggle();

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    static bool IsAutoHomework();
    void Init();
    void ActivateGamePanel();
    void InitGame(const SequenceMultiplyResponse& response);
    void UpdateInGameCountText() const;
    int SecondsUsed() const { return int(answerTimerTotal - answerTimer); }

    Routine PlayWithDevice(SequenceMultiplyResponse response, bool isNew);
    void SubmitToDevice();
    void StopListeningToDevice();

    GameArgs reusableArgs;
    std::shared_ptr<IGame> game;
    /// It lies in the same persistent scene as this panel.
    INumpadInput* numpadInput = nullptr;
    ReturnAction returnAction;
    MultiplyInit _example{this};
    int gameCount = 0;
    float answerTimerTotal = 0;
    float answerTimer = 0;
    bool blockExit = true;
    /// An example is shown and not yet answered.
    bool _awaitsAnswer = false;
    bool anotherTry = true;
    RoutineHandle showTimeCrt;
    RoutineHandle _endingDeviceGame;
    /// Owns the reply to the latest request.
    Lifetime _request;
};
