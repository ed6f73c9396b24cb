/*
 * Fills two fields from the session and turns device states and statistics into JSON text for the
 * student socket API. Device reports start from a subscription that `action` makes once the
 * manager has loaded.
 */
#include "teacher/reports/ClientStudent.h"

#include "app/session/Session.h"
#include "device/EKManager.h"
#include "device/link/EKelinta.h"
#include "engine/core/Guarded.h"
#include "foundation/log/DebugEx.h"
#include "net/events/PlaceholderWSApis.h"

void ClientStudent::OnCreate()
{
    // A pupil has no side of the classroom socket to connect yet.
    connectBtn->onClick.Subscribe(this, [] { DebugEx::LogError("TODO"); });
    if (const Session* session = Session::I()) {
        idInpF->SetText(QString::number(session->CurrentUserId));
        groupInpF->SetText(QString::number(session->CourseId));
    }
    const auto report = [](EKelinta& device) { Guarded([&] { SendAbacusInfo(&device); }); };
    action = Action(this, [this, report] { EKManager::I()->OnConnected.Subscribe(this, report); });
    // EKManager::I() is asked for only when `action` runs, so the instance need not be ready at
    // this point.
    EKManager::OnLoaded.Subscribe(action);
}

void ClientStudent::SendAbacusInfo(const EKelinta* device)
{
    if (!device || !device->IsConnected())
        return;
    const auto& state = device->GetLastMsgState();
    // Both members are present in every report: without a session the ID is 0, and without a last
    // message the state is a default Json.
    const Json report{{"StudentID", Session::I() ? Session::I()->CurrentUserId : 0},
                      {"MsgMyState", state ? state->ToJson() : Json()}};
    Api::StudentWSApi::SendAbacusInfo(JsonEx::ToText(report));
}

void ClientStudent::SendStat(const std::optional<StatQUOR>& stat) const
{
    Api::StudentWSApi::SendStatInfo(JsonEx::ToText(stat.value_or(statTest)));
}
