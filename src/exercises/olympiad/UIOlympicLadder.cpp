/*
 * Fills the olympiad ranking from the server's statistics. Init shows the panel, empties the list
 * and requests the figures for the current olympiad's level. The reply goes through OnStatReceived
 * to AddItem, which makes one row for each record and lets UILadderItem fill in its labels.
 */
#include "exercises/olympiad/UIOlympicLadder.h"

#include "app/session/Session.h"
#include "engine/helpers/TransformEx.h"
#include "exercises/olympiad/OlympicManager.h"
#include "exercises/settings/DisplayController.h"
#include "exercises/settings/ManualStarter.h"
#include "foundation/text/Numbers.h"

void UILadderItem::Init(const OlympicRowData& rowData, bool isLeader) const
{
    leaderBackground.SetActive(isLeader);
    currentUserBackground.SetActive(rowData.user.current_user);
    playerNumber->SetText(isLeader ? QString() : QString::number(rowData.position));
    playerName->SetText(rowData.user.name);
    correctAnswers->SetText(rowData.answer_correct);
    // The time arrives as text. If it does not parse, the label stays empty instead of showing a
    // false 0.
    const std::optional<double> seconds = Numbers::ParseDouble(rowData.answer_avg_time);
    playTime->SetText(seconds ? Numbers::Shown(Numbers::Round(*seconds, 2)) : QString());
}

void UIOlympicLadder::Init()
{
    SetActive(true);
    const auto* olympiad = dynamic_cast<OlympicManager*>(DisplayController::I()->manualStarter->Starter());
    if (!olympiad)
        return;
    // Must come before the request, because it renews the lifetime that the new reply is tied to.
    // A late reply to an earlier opening then adds no rows.
    ClearList();
    Session::I()->RequestOlympicStat({_opening, [this](const auto& stats) { OnStatReceived(stats); }},
                                     olympiad->OlympicId());
}

void UIOlympicLadder::ClearList()
{
    _opening.Renew();
    TransformEx::DestroyAllChildren(content);
}

void UIOlympicLadder::OnStatReceived(std::optional<OlympicStatisticsRequest> olympicStats)
{
    if (!olympicStats)
        return;
    // Added before the sorted rows, so the leader stands first whatever the position in the
    // record.
    if (const auto& leader = olympicStats->leader_last_day; leader && !leader->user.name.isEmpty())
        AddItem(*leader, true);
    // Stable, so pupils who share a position keep the order in which they arrived.
    std::ranges::stable_sort(olympicStats->students, {}, &OlympicRowData::position);
    for (const OlympicRowData& row : olympicStats->students)
        AddItem(row, false);
}

void UIOlympicLadder::AddItem(const OlympicRowData& rowData, bool isLeader) const
{
    SceneObject::Instantiate(ladderItemTemplate, content).GetComponent<UILadderItem>()->Init(rowData, isLeader);
}
