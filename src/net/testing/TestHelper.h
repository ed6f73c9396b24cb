#pragma once

#include "engine/core/Callback.h"

#include <QStringList>

/// The session's part in the soak test. Both call `done` when the server has answered.
class ISoakSession
{
public:
    virtual ~ISoakSession() = default;

    /// Asks for a Minus sequence of one number of one digit, with one empty topic.
    virtual void RequestSoakSequence(Action done) = 0;
    /// Writes one fixed Minus result.
    virtual void WriteSoakResult(Action done) = 0;
};

namespace Utils {

/// The switches that turn on test behaviour. Test mode is the workbench and nothing else.
class TestHelper
{
public:
    static bool IsTestMode();
    /// Save files are written as readable JSON.
    static bool TestSaves() { return IsTestMode(); }
    /// Requests go to the test servers of the settings.
    static bool FakeServerUrl() { return _FakeServerUrl && IsTestMode(); }
    static bool ShowEKButtonForGuest() { return IsTestMode(); }
    /// A class game can be started with nobody selected.
    static bool IsBuildTest();
    static bool CheckSceneEnabled(const QString& /*sceneName*/) { return true; }

    /// Keeps the servers busy with typical requests until the application quits.
    static void RunTestTask();

    // For a developer to flip.
    static constexpr bool IsDebugUI = false;
    static constexpr bool IsWifiSetupTest = false;
    static constexpr bool EmulateWifiSend = false;
    static constexpr bool IsNeedUpdate = false;
    static constexpr bool TestLog = false;

    static inline bool _FakeServerUrl = false;
    static inline bool isFromTestRunner = false;
    static inline bool fromTestRunner = false;
    /// `testMacs` takes the place of the saved devices.
    static inline bool useTestMacs = false;
    static inline QStringList testMacs;
};

} // namespace Utils

using Utils::TestHelper;
