#include "net/socket/SocketManager.h"

#include "engine/platform/Settings.h"
#include "foundation/log/DebugEx.h"

void SocketManager::OnCreate()
{
    _socket = std::make_unique<SocketClient>(url.isEmpty() ? Settings::Get().echoSocketUrl : url);
    connect(_socket.get(), &SocketClient::Opened, this, [] { DebugEx::Log("On Open called"); });
    connect(_socket.get(), &SocketClient::Received, this, [] { DebugEx::Log("On Mess called"); });
    connect(_socket.get(), &SocketClient::Failed, this, [] { DebugEx::Log("On Err called"); });
    connect(_socket.get(), &SocketClient::Closed, this, [] { DebugEx::Log("On Close called"); });
}
