#include "device/discovery/ScanResult.h"

#include "engine/core/Time.h"
#include "net/socket/WebSocketEx.h"

float ScanResult::Age() const
{
    return static_cast<float>(Time::Real() - time);
}

bool ScanResult::CheckTime() const
{
    constexpr float FreshSeconds = 120.0f;
    return Age() < FreshSeconds;
}

void ScanResult::CloseSocket()
{
    if (const auto socket = std::exchange(websocket, {}))
        socket->Close();
}
