#pragma once

#include "app/roles/GameRoles.h"
#include "app/roles/PanelRoles.h"
#include "engine/core/Singleton.h"
#include "exercises/homework/UIAutoHomework.h"
#include "exercises/homework/UIHomework.h"
#include "exercises/rounds/RoundRoles.h"
#include "exercises/shelf/ShelfRoles.h"

enum class YesNoChoice { None = 0, Yes = 1, No = 2 };

/// Runs the pupil's homework from the shelf: loads what is due, shows it, and starts the game that plays it.
/// The new server sets a list; the old one either manual sets by date, or automatic ones by the time left.
class HomeworkController : public Component,
                           public Singleton<HomeworkController>,
                           public IShelfHomework,
                           public IHomeworkRounds,
                           public IHomeworkProgress,
                           public IHomeworkSubmit
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, submitButton)
    SCENE_REF(UIHomework, manualHomeworkPanel)
    SCENE_REF(UIAutoHomework, autoHomeworkPanel)
    /// The names of the icons for a set's `calculate`.
    SCENE_VALUE(QStringList, calculateTypes, {})

public:
    // HomeworkController.cpp: the way in and out, and the new server's list.

    /// Without `init`, what is loaded already is shown again.
    void Init(bool init) override;
    /// The start button.
    Q_INVOKABLE void OnSubmit();
    void QuitHomework() override;

    const QStringList& CalculateTypesSprites() const { return calculateTypes; }
    const std::optional<CycleInfo>& GetCurrentCycles() const { return _currentCyclesInfo; }

    void MakeInstance() override { SetInstance(this); }
    void EnableSubmitButton() override { submitButton->SetInteractable(true); }
    int GetLastCyclesCount() const override { return LastCyclesCount; }
    GameType GetCurrentGameType() const override;

    // HomeworkManual.cpp

    /// A game of the manual homework has ended.
    void ContinueManualHomework() override;
    /// The current set's date has come.
    bool IsCurrentHomeworkMandatory = false;
    bool IsMandatory() const override { return IsCurrentHomeworkMandatory; }

    // HomeworkAuto.cpp

    /// One answer of an automatic set. `time` and `factor` count only in multiplication.
    void RegisterResult(GameType gameType, ICallback* callbackObj, int correctAnswer, int inputAnswer, int time,
                        int factor) override;
    /// A game has ended with no time left.
    void FinishAutoHomework() override;
    void AskForAnotherCycle();
    void ResetHomework() { autoHomeworkMap.reset(); }
    /// The set in the form that the game settings take.
    static ManualHomeworkResponse CreateHomeworkResponse(const AutoHomeworkResponse& set);

    YesNoChoice AnotherHWStatus = YesNoChoice::None;
    /// How many cycles the last map had in all.
    int LastCyclesCount = 0;

protected:
    void OnCreate() override { MakeInstance(); }

private:
    void UpdateNewHomework();
    void OnHomeworkLoaded(std::optional<std::vector<Homework>> list);
    void ShowDayDone();
    void ShowFirstHomework();
    void ShowNoHomework();
    void ShowPanels(bool manual, bool automatic) const;
    void StartSchoolRoom();
    static void GoStandardGames();

    void InitManual(bool init);
    void ManualHomeworkLoaded(const std::optional<ManualHomeworkResponse>& set);
    void CheckManualHomeworkLoad();
    void ShowManualSet();
    void NextManualHomeworkSet(const std::optional<ManualHomeworkResponse>& set);
    void OnManualSubmit();

    void InitAuto(bool init);
    Routine WaitNextHomeworkSubmit();
    void AutoHomeworkMapLoaded(std::optional<AutoHomeworkMap> map,
                               const std::optional<AutoHWMapAltResponse>& altResponse);
    void AutoHomeworkLoaded(const AutoHomeworkResponse& set);
    void OnAutoSubmit();

    // HomeworkGames.cpp: the old server's sets are played by the games of the shelf.
    static void SetGameType(GameType gameType);
    static void StartGame(const ManualHomeworkResponse& set, bool isAuto);

    /// Owns the replies that are on their way, which leaving the homework drops.
    Lifetime _loading;
    bool doneLoading = false;

    /// Sorted by their order.
    std::vector<Homework> homeworks;
    std::optional<CycleInfo> _currentCyclesInfo;

    /// While they load, all that have come; then those of the earliest date.
    std::vector<ManualHomeworkResponse> old_homeworks;
    size_t loadingCounter = 0;
    size_t currentHomework = 0;

    std::optional<AutoHomeworkMap> autoHomeworkMap;
    std::optional<AutoHomeworkResponse> autoHomework;
    QString setId;
    /// The next set is announced.
    bool isNewHomework = true;
    RoutineHandle _waitingForCycle;
};
