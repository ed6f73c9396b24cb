#pragma once

#include "device/roles/DeviceRoles.h"
#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "net/events/WSApiBase.h"
#include "teacher/socket/SequenceCommands.h"
#include "teacher/socket/WSApiEventsHandler.h"

namespace Api {

/// The teacher's line to the classroom server (socket.io 2.x), for one group at a time. The device manager paces its
/// pings. Nothing is opened or sent for a local group or while offline.
class WSApi : public Component, public Singleton<WSApi>, public WSApiBase<WSApiEventsHandler>, public IClassroomSocket
{
    Q_OBJECT
    QML_ELEMENT

public:
    void ConnectToGroup(const QString& role, int group);
    void ForceCloseAsync() override;

    void KeepAlive() override;
    void SendKeepAlive();
    void UpdateChannel() override;
    void SendUpdateChannel();

    void StartLesson();
    void GenerateSequanceCustom(const GenSeqCustomCmd& cmd);
    void SequanceCmd(const GenSeqCustomCmdMult& cmd);
    void GenerateSequance(const GenSeqInitCmd& cmd);

    /// Past the queue.
    void SendRequest(const QString& message, const Callback<bool>& callback);
    void ClearRequests();

    /// Set from a socket's close until the first message of the next.
    bool stopKeepAlive = true;

protected:
    void OnDestroy() override { ForceCloseAsync(); }

private:
    bool IsCutOff() const;
    void Queue(const QString& tag, const QString& frame);
    void QueueEvent(const QString& name, const Json& payload);

    bool isLocalGroup = false;
};

} // namespace Api

namespace UtilsApi {

/// The one classroom socket. Only the teacher's edition has it.
inline Api::WSApi& wsApi()
{
    return *Api::WSApi::I();
}

} // namespace UtilsApi
