#pragma once

#include "engine/core/Component.h"
#include "net/socket/SocketClient.h"

/// A developer's check that websockets work at all: connects to an echo service and logs what happens.
class SocketManager : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// The echo service of the settings when empty.
    SCENE_VALUE(QString, url, {})

protected:
    void OnCreate() override;
    void OnStart() override { _socket->ConnectAsync(); }
    void OnDestroy() override { _socket->Close(); }

private:
    std::unique_ptr<SocketClient> _socket;
};
