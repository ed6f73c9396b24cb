#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "net/records/OlympicStatisticsRequest.h"

/// One row of the ladder.
class UILadderItem : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, playerNumber)
    SCENE_REF(Label, playerName)
    SCENE_REF(Label, correctAnswers)
    SCENE_REF(Label, playTime)
    /// Carries the leader's mark.
    SCENE_OBJECT(leaderBackground)
    SCENE_OBJECT(currentUserBackground)

public:
    void Init(const OlympicRowData& rowData, bool isLeader) const;
};

/// The ranking of the pupil's olympiad level, under yesterday's leader.
class UIOlympicLadder : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(ladderItemTemplate)
    SCENE_OBJECT(content)

public:
    void Init();
    void ClearList();
    Q_INVOKABLE void OnClose() const { SetActive(false); }

private:
    void OnStatReceived(std::optional<OlympicStatisticsRequest> olympicStats);
    void AddItem(const OlympicRowData& rowData, bool isLeader) const;

    /// Owns the reply to the latest opening.
    Lifetime _opening;
};
