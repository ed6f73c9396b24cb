#include "device/discovery/LocalScanner.h"

#include "device/EKManager.h"
#include "device/discovery/WifiEx.h"
#include "device/link/EKDebug.h"
#include "device/link/EKelinta.h"
#include "device/protocol/Crc16.h"
#include "device/protocol/WsParser.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "foundation/log/DebugEx.h"
#include "net/socket/OneShot.h"
#include "net/socket/WebSocketEx.h"
#include "net/testing/TestHelper.h"

namespace {

constexpr int LastHost = 255;
constexpr qsizetype StateReportSize = 29;

EKManager::Link LinkUsing(const QString& ip)
{
    const auto link = EKManager::I() ? EKManager::I()->GetByIP(ip) : nullptr;
    const bool isBusy =
        link && (link->IsConnected() || link->IsConnecting() || (link->Socket() && link->Socket()->IsReconnection));
    return isBusy ? link : nullptr;
}

} // namespace

QStringList LocalScanner::CreateLocalRanges(QStringList ips, int start, int count, const QStringList& ignoreIps)
{
    const bool isIOS = Platform::Current() == Platform::Kind::IOS;
    if (isIOS)
        ips << WifiEx::HotspotNetwork + '0';
    QStringList networks;
    for (const QString& ip : ips) {
        if (ip.count('.') == 3 && QHostAddress(ip).protocol() == QAbstractSocket::IPv4Protocol)
            networks << ip.left(ip.lastIndexOf('.') + 1);
    }
    networks.removeDuplicates();

    QStringList candidates;
    for (const QString& network : networks) {
        if (isIOS && network == WifiEx::HotspotNetwork) {
            start = 2;
            count = 14;
        }
        for (int host = start; host <= LastHost && host < start + count; ++host) {
            if (const QString ip = network + QString::number(host); !ignoreIps.contains(ip))
                candidates << ip;
        }
    }
    return candidates;
}

void LocalScanner::Run()
{
    if (const auto link = LinkUsing(Ip)) {
        DebugEx::LogWarning("Scan cancel, already connected: " + link->MAC() + ' ' + link->Title() + ' ' + Ip);
        _isDone = true;
        return;
    }
    OneShot::SendRequestStringWS(EKelinta::UrlOf(Ip), std::nullopt,
                                 {_lifetime, std::bind_front(&LocalScanner::OnAnswer, this)},
                                 {.wsTimeout = 5, .reconnectWSCount = 0, .wsTarget = WsTarget::Scanner});
}

void LocalScanner::OnAnswer(const std::shared_ptr<WebSocketEx>& socket, const std::optional<MessageEventArgs>& message)
{
    _isDone = true;
    if (!message || message->RawData.isEmpty())
        return;
    DebugEx::Log("Found from scanner: " + Ip + ": " + message->Data + ", " + message->RawData.toBase64());
    if (const auto mac = MacOfFreeDevice(*message))
        _result = std::make_shared<ScanResult>(ScanResult{*mac, Ip, Time::Real(), socket, *message});
    else
        socket->Close();
}

std::optional<QString> LocalScanner::MacOfFreeDevice(const MessageEventArgs& message) const
{
    const QByteArray& frame = message.RawData;
    if (frame.size() < StateReportSize)
        return std::nullopt;
    if (!Crc16::IsIntact(frame)) {
        DebugEx::LogError("Scanner: Wrong CRC");
        return std::nullopt;
    }
    const auto state = std::dynamic_pointer_cast<MsgMyStateResponse>(WsParser::ParseDynamic(frame));
    if (!state)
        return std::nullopt;

    EKDebug::LogReply(nullptr, *state, message);
    if (state->Status() == ConnectionStatus::OwnedByOther && !TestHelper::IsTestMode()) {
        DebugEx::LogWarning("Warning: " + EKProtocol::NameOf(state->Status()));
        return std::nullopt;
    }
    if (state->poweringOff) {
        DebugEx::LogWarning("Warning: " + state->appMsg.MAC + " poweringOff");
        return std::nullopt;
    }
    return state->appMsg.MAC;
}

std::shared_ptr<ScanResult> LocalScanner::TakeResult()
{
    auto result = std::exchange(_result, {});
    return result && !LinkUsing(Ip) ? result : nullptr;
}
