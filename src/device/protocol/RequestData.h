#pragma once

#include "device/protocol/BufferPut.h"
#include "device/protocol/ColorsEA.h"
#include "device/protocol/EKProtocol.h"
#include "device/protocol/TestTaskOptions.h"

#include <optional>
#include <vector>

/// Every frame that the application sends to a device. `protocolId` is the link's `ProtocolID()`.
/// A value that does not fit its field is never cut short: the builder logs it and gives no frame.
namespace RequestData {

/// Whether a step or colour frame can carry the number.
bool IsValidTarget(qint64 number);

/// The stored preference "ServerToken" when someone has set one, otherwise a fresh random token.
quint32 ServerToken();

BufferPut EACommandData(quint8 protocolId, WsCommands command);
BufferPut AssignData(quint8 protocolId, quint32 digitsOnEA);
BufferPut TimeData();

BufferPut SeaOffData(quint8 protocolId);
BufferPut OffMEA(quint8 protocolId);
BufferPut ColorsSEAData(quint8 protocolId, const ColorsEA& colors = {});
std::optional<BufferPut> ColorsSEACheckData(quint8 protocolId, const ColorsEA& colors, ColorsLed lb2Color,
                                            ColorsLed lDColor);
std::optional<BufferPut> ColorsMEAData(quint8 protocolId, const ColorsEA& colors);
std::optional<BufferPut> BackInputModeMEA(quint8 protocolId, int digits);

std::optional<BufferPut> TestStepData(quint8 testOfs, TestMode testMode, quint32 testHash, qint64 tgtNumber,
                                      quint16 timeOutMatch);
/// The frames of a whole task, twenty items to a frame; none for an empty or refused task.
std::vector<BufferPut> TestClass1Data(const TestTaskOptions& options);

// The frames of the WiFi setup, which always speak protocol 0.
constexpr qsizetype MaxSsidBytes = 32;
constexpr qsizetype MaxPasswordBytes = 64;
BufferPut WIFIStartData(WsCommands command);
std::optional<BufferPut> RecordWiFiData(const QString& ssid, const QString& password);
BufferPut ModeAfterSSidData();
BufferPut SuccessWifiData();

} // namespace RequestData
