/*
 * Declares the panel together with the state that lasts for a whole set of games. OnStartGame
 * fills that state, and each NextGame and its reply read it again. RegisterResult and
 * RegisteredResult form a second pair, joined by the stored callback.
 */
#pragma once

#include "app/roles/GameRoles.h"
#include "app/roles/ICallback.h"
#include "app/roles/PanelRoles.h"
#include "engine/core/Singleton.h"
#include "engine/widgets/Button.h"
#include "exercises/rounds/RoundContracts.h"
#include "exercises/shelf/ShelfRoles.h"

struct SequenceResponse;

/// The menu of the flash games, and their starter: it fetches each sequence of a set and writes its result.
class UIKelintaPanel : public Component,
                       public Singleton<UIKelintaPanel>,
                       public IGameStarter,
                       public IKelintaPanel,
                       public IExerciseMenu,
                       public IAchievementsButton,
                       public IShelfGame
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, repeatButton)
    SCENE_REF(Button, homeworkBtn)
    SCENE_REF(Button, achievementsBtn)
    SCENE_REF(Button, statBtn)

public:
    void Init() override;
    void OnReset() override;
    GameChoice Choose(GameType gameType) override;
    void ShowAchievementsButton(bool shown) override { achievementsBtn->SetActive(shown); }

    /// Throws without a strategy or an input.
    void OnStartGame(GameType gameType, std::shared_ptr<IGame> game, INumpadInput* numpadInput,
                     ReturnAction onReturn) override;
    void NextGame();
    // Lowers the count and nothing more. Whoever runs the set calls NextGame separately, and the
    // new count reaches the game with the following preset.
    void GamePlayed() { --gameCountLeft; }
    /// With a `host`, its sequence goes into the record.
    void RegisterResult(int correctAnswer, int inputAnswer, ICallback* callback, const IFlashGame* host);

    Q_INVOKABLE void OnRepeat() const;
    Q_INVOKABLE void OnHomeworkLoad() override;
    Q_INVOKABLE static void OnQuitButton();
    Q_INVOKABLE static void OnStartInternal();
    Q_INVOKABLE static void FeedbackToggle();
    Q_INVOKABLE static void GoStatPanel();
    Q_INVOKABLE static void GoAchievementsPanel();

private:
    void SequenceCallback(const SequenceResponse& response) const;
    // Relies on RegisterResult having stored a callback first.
    void RegisteredResult(bool isOk) const { callbackObj(isOk); }
    void UpdateRepeatText() const;

    int gameCountLeft = 0;
    Callback<bool> callbackObj;
    GameType currentGameType = GameType::PlusMinus;
    // Shared with the game panel, so the strategy lives on while either of them holds it.
    std::shared_ptr<IGame> currentGame;
    // Not owned. It is null until the first successful OnStartGame, which refuses a null input.
    INumpadInput* currentNumpadInput = nullptr;
    // Handed to the game panel with each preset and kept here for the games that follow.
    ReturnAction returnAction;
};
