/*
 * Converts times, makes numbers for games and reads a device's status from its flags. The
 * functions keep no state between calls except a regular expression that is built once. Times
 * travel as Unix milliseconds and become a `QDateTime` only to be shown as text.
 */
#include "device/EKUtils.h"

#include "device/protocol/DeviceReplies.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/language/Lang.h"
#include "foundation/prefs/SecurePlayerPrefs.h"
#include "net/rest/ApiHelper.h"

#include <QLocale>
#include <QMetaEnum>
#include <QRegularExpression>

#include <limits>

quint64 EKUtils::GetNowUnixTime()
{
    return GetUnixTime(Time::Calendar());
}

quint64 EKUtils::GetNowUnixTimeSeconds()
{
    // Whole seconds only: 1999 ms gives 1.
    return GetNowUnixTime() / 1000;
}

quint64 EKUtils::GetUnixTime(const QDateTime& dateTime)
{
    return static_cast<quint64>(dateTime.toMSecsSinceEpoch());
}

std::chrono::milliseconds EKUtils::GetDiff(const QDateTime& dateTime)
{
    return std::chrono::milliseconds(dateTime.toMSecsSinceEpoch());
}

QDateTime EKUtils::UnixTimeStampToDateTime(double unixTimeStamp)
{
    // A double holds whole milliseconds exactly up to 2^53, far past any present date; a fraction
    // is cut off.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(unixTimeStamp), Qt::UTC);
}

QString EKUtils::TimeOfDay(quint64 unixTime)
{
    return TimeOfDay(UnixTimeStampToDateTime(static_cast<double>(unixTime)));
}

QString EKUtils::TimeOfDay(const QDateTime& time)
{
    bool known = false;
    // The language name must equal a key of `QLocale::Language`, such as "German"; any other name
    // falls back to English.
    const int language =
        QMetaEnum::fromType<QLocale::Language>().keyToValue(Lang::Current().Language().toUtf8(), &known);
    const QLocale culture(known ? QLocale::Language(language) : QLocale::English);
    // The long format names the zone as well, which a log line leaves out.
    static const QRegularExpression zone("[,\\s]*\\bt\\b");
    // For example, "HH:mm:ss t" becomes "HH:mm:ss". Trimming matters when the zone stands first
    // and leaves a space behind.
    const QString format = culture.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
    return culture.toString(time, format);
}

quint32 EKUtils::GetHash()
{
    // Eight hexadecimal digits are 32 bits, just what the result can hold.
    return SecurePlayerPrefs::GenerateMD5(QString("%1_1").arg(GetNowUnixTime())).left(8).toUInt(nullptr, 16);
}

quint32 EKUtils::GetRandomUint()
{
    using Limits = std::numeric_limits<int>;
    // The sum is unsigned, so it wraps instead of overflowing: -2147483647 gives 0, and 0 gives
    // 2147483647.
    return static_cast<quint32>(Random::Range(Limits::min(), Limits::max())) + quint32{Limits::max()};
}

ConnectionStatus EKUtils::FlagsToConnectionStatus(const EKelintaBaseResponse& message)
{
    // The order decides when several flags are set: a device that is assigned and in a test
    // reports `TestTask`, and powering off outranks both.
    if (message.poweringOff)
        return ConnectionStatus::PoweringOff;
    if (message.testClass)
        return ConnectionStatus::TestTask;
    if (message.assigned)
        return message.isMaster ? ConnectionStatus::WaitingTest : ConnectionStatus::OwnedByOther;
    return ConnectionStatus::Unassigned;
}

void EKUtils::WaitSeconds(Action action, float time)
{
    ApiHelper::Invoke(std::move(action), time);
}
