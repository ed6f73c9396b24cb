#pragma once

#include "engine/platform/Platform.h"

#include <QColor>
#include <QStringList>
#include <QVersionNumber>

#include <array>

/// The application-wide values that are compiled in rather than stored.
class AppSettings
{
public:
    static constexpr bool MultSeq = true;
    /// A language text's "<size=16" is shown as "<size=25".
    static constexpr int OverrideFontSize = 16;
    static constexpr int targetFontSize = 25;

    /// The languages on offer, in the order of their buttons.
    static constexpr std::array AppLangs{
        SystemLanguage::English,  SystemLanguage::Russian,  SystemLanguage::Ukrainian,
        SystemLanguage::Polish,   SystemLanguage::Romanian, SystemLanguage::Italian,
        SystemLanguage::Estonian, SystemLanguage::German,   SystemLanguage::Czech,
    };

    /// Devices are found on the local network, without asking the lookup server.
    static inline bool IsOfflineScan = true;
    /// The oldest firmware that needs no update.
    static inline const QVersionNumber EKMinVersion{3, 112};
    /// Picks the layout of a device's step state. Despite its name it is set for firmware 3.114 and older.
    static inline bool EK_3_114_OR_NEWER = false;

    /// Seconds added to measured answer times, by a test panel.
    static inline float correctedTime = 0;
    static inline float bonusTime = 0.5f;

    static QString WiFiSceneName();
    static const QStringList& DisabledWebsocketLogs();
    static bool IsNeedEKUpdate(int major, int minor) { return EKMinVersion > QVersionNumber(major, minor); }
    /// Notes the firmware of the device that was heard from last.
    static void SetCurrentVersion(int firmwareVersion, int firmwareSubVersion);
    static float GetWithBonusTime(float time) { return time + bonusTime * time; }

private:
    static inline QVersionNumber currentVersion;
};

/// The student app's choices of input and colour.
class VandelixAppSettings
{
public:
    static bool IsMobile() { return Platform::IsMobile(); }
    /// Answers are given on the 3D abacus rather than by keyboard.
    static bool IsAbacusInput() { return IsMobile(); }

    /// The right answer, shown after a wrong one.
    static constexpr QColor correctColorAfterError{0, 124, 255, 255};
};
