#pragma once

#include <QString>

namespace EKelintaWiFi::WiFiHelpers::Utils::PlatformsUtils {

/// The text at a native pointer, in the platform's own character set.
inline QString PtrToStringAuto(const char* ptr)
{
    return QString::fromLocal8Bit(ptr);
}

} // namespace EKelintaWiFi::WiFiHelpers::Utils::PlatformsUtils
