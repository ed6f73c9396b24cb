#pragma once

#include "device/protocol/DeviceReplies.h"

#include <memory>
#include <typeindex>

/// Turns a frame from a device into the reply of its kind. The checksum is the caller's to check.
namespace WsParser {

/// Throws std::runtime_error for a kind that the application does not read and for a malformed payload.
std::shared_ptr<EKelintaBaseResponse> ParseAny(QByteArrayView frame);

/// As `ParseAny`; null when the reply is not a T.
template <class T = EKelintaBaseResponse>
std::shared_ptr<T> Parse(QByteArrayView frame)
{
    return std::dynamic_pointer_cast<T>(ParseAny(frame));
}

/// Logs a failure and gives null in place of throwing.
std::shared_ptr<EKelintaBaseResponse> ParseDynamic(QByteArrayView frame);

std::type_index GetTypeForDataId(DataId dataId);

/// Reads a frame copied from the traffic log, such as "D4-10-00".
QByteArray StringToByteArray(const QString& hex);
std::shared_ptr<EKelintaBaseResponse> ParseText(const QString& hex);

} // namespace WsParser
