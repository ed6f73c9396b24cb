/*
 * Chooses the Wi-Fi scene for the running edition and notes the last reported firmware version,
 * from which one flag is worked out.
 */
#include "app/AppSettings.h"

#include "engine/platform/Edition.h"
#include "net/socket/WebSocketEx.h"

QString AppSettings::WiFiSceneName()
{
    const Edition::Switches& edition = Edition::Current().switches;
    // The teacher switch wins, even when one of the others is set.
    return (edition.IS_SCHOOL_APP || edition.NO_LESSON) && !edition.IS_TEACHER_APP ? "SchoolWifi" : "TeacherWiFi";
}

const QStringList& AppSettings::DisabledWebsocketLogs()
{
    return WebSocketEx::DisabledLogs;
}

void AppSettings::SetCurrentVersion(int firmwareVersion, int firmwareSubVersion)
{
    currentVersion = QVersionNumber(firmwareVersion, firmwareSubVersion);
    EK_3_114_OR_NEWER = QVersionNumber(3, 114) >= currentVersion;
}
