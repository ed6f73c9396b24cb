#pragma once

#include "app/roles/GameRoles.h"
#include "engine/widgets/Button.h"
#include "exercises/homework/UINextSetPanel.h"
#include "net/records/ApiReplies.h"
#include "net/records/OldApiRecords.h"

/// Shows the old server's automatic homework: the cycles done and the next set. Its finished message also serves the
/// new server's homework.
class UIAutoHomework : public Component, public IAutoHomeworkMemory
{
    Q_OBJECT
    QML_ELEMENT
    /// Its parent is the cycles line.
    SCENE_REF(Label, cyclesTxt)
    SCENE_REF(Label, finishedMessage)
    SCENE_REF(UINextSetPanel, setPanel)
    SCENE_REF(Button, cancelButton)
    /// Asks for another cycle.
    SCENE_OBJECT(anotherButton)

public:
    void Init(bool isAutoHomeworkMap);
    void ContinueHomework();
    void FinishHomework();
    void AutoHomeworkMapLoaded(bool isHomework, const QString& cyclesDone,
                               const std::optional<AutoHWMapAltResponse>& altResponse = {});
    void AutoHomeworkLoaded(const AutoHomeworkResponse& homework);
    const std::optional<AutoHomeworkResponse>& GetSavedHomework() const { return savedHomework; }
    std::optional<Set> SavedAutoHomework() const override;
    void UpdateLanguage();

    /// Says that today's work is done; with `isLimit`, that no more may be done today.
    void ShowFinished(bool isLimit);
    void HideFinished();
    /// The message is shown, and is not the one about the day's limit.
    bool ShowsCycleDone() const;

    Q_INVOKABLE void OnCyecleCompleteSubmit();
    Q_INVOKABLE void OnCancel();

protected:
    void OnCreate() override { ShowCycles(false); }
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Cycles
    {
        bool isHomework = false;
        QString done;
    };

    void ShowCycles(bool shown) const { SceneObject(cyclesTxt).Parent().SetActive(shown); }
    void WriteCycles();

    Cycles savedCycles;
    std::optional<AutoHomeworkResponse> savedHomework;
};
