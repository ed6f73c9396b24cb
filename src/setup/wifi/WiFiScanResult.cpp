#include "setup/wifi/WiFiScanResult.h"

#include "engine/platform/Platform.h"
#include "net/testing/TestHelper.h"

#include <QRegularExpression>

QString WiFiScanResult::GetSsid() const
{
    static const QRegularExpression quotes("^\"+|\"+$");
    const bool isQuoted = Platform::Current() == Platform::Kind::Android ||
                          (Platform::Current() == Platform::Kind::Windows && TestHelper::IsTestMode());
    return isQuoted ? QString(SSID).remove(quotes) : SSID;
}

QString WiFiScanResult::GetWifiType() const
{
    for (const char* kind : {"WPA3", "WPA2", "WPA", "WEP"}) {
        if (capabilities.contains(kind))
            return QString(kind).toLower();
    }
    return "none";
}

bool WiFiScanResult::Is5G() const
{
    constexpr int LowestMHz = 4901;
    constexpr int HighestMHz = 5899;
    const bool isNamedSo = GetSsid().endsWith("5g", Qt::CaseInsensitive);
    switch (Platform::Current()) {
    case Platform::Kind::Android:
        return isNetwork5gHz.value_or(false) || (frequency >= LowestMHz && frequency <= HighestMHz) || isNamedSo;
    case Platform::Kind::MacOS:
    case Platform::Kind::Windows: return isNamedSo;
    default: return false;
    }
}
