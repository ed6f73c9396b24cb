#pragma once

#include "device/protocol/EKProtocol.h"
#include "engine/core/Callback.h"

#include <QDateTime>

#include <chrono>

struct EKelintaBaseResponse;

/// Small tools of the device link. Unix times are milliseconds unless a name says seconds.
namespace EKUtils {

quint64 GetNowUnixTime();
quint64 GetNowUnixTimeSeconds();
quint64 GetUnixTime(const QDateTime& dateTime);
std::chrono::milliseconds GetDiff(const QDateTime& dateTime);
QDateTime UnixTimeStampToDateTime(double unixTimeStamp);
/// The UTC time of day in the chosen language's long format, for log lines.
QString TimeOfDay(quint64 unixTime);
/// As above, in the time's own zone.
QString TimeOfDay(const QDateTime& time);

/// Identifies a task or step game; two calls within one millisecond give the same number.
quint32 GetHash();
quint32 GetRandomUint();

ConnectionStatus FlagsToConnectionStatus(const EKelintaBaseResponse& message);

/// Runs the action after `time` seconds of game time, whatever becomes of the scene.
void WaitSeconds(Action action, float time);

} // namespace EKUtils
