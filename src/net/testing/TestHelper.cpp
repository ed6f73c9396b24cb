/*
 * Answers the test switches from the current edition and runs a soak of server requests. Each pass
 * takes its steps strictly in turn, waiting for an answer or a second between them, and passes run
 * in rounds of ten with a pause after each round.
 */
#include "net/testing/TestHelper.h"

#include "engine/core/Singleton.h"
#include "engine/platform/Edition.h"
#include "foundation/log/LogHelper.h"
#include "net/api/ErrorApi.h"
#include "net/api/UserApi.h"
#include "net/rest/ApiHelper.h"

namespace Utils {
namespace {

Routine SoakPass()
{
    if (auto* session = Singleton<ISoakSession>::I())
        co_await Await<>([&](Action done) { session->RequestSoakSequence(std::move(done)); });
    ErrorApi::Save("test", LogHelper::Logs());
    co_await Seconds(1.0f);

    // Looked up again because the session may have changed during the waits above; without one,
    // this step is left out.
    if (auto* session = Singleton<ISoakSession>::I())
        co_await Await<>([&](Action done) { session->WriteSoakResult(std::move(done)); });
    ApiHelper::ForceReloadToken();
    co_await Seconds(1.0f);

    co_await Await<std::optional<AccessStatus>>(&UserApi::GetLastTopic);
}

Routine Soak()
{
    constexpr int Passes = 10;
    constexpr float PauseSeconds = 30.0f;
    // The loop reads the flag only between rounds, not between passes.
    while (!ApiHelper::quitting) {
        for (int pass = 0; pass < Passes; ++pass)
            co_await SoakPass();
        co_await Seconds(PauseSeconds);
    }
}

} // namespace

bool TestHelper::IsTestMode()
{
    return Edition::Current().isTestMode;
}

bool TestHelper::IsBuildTest()
{
    return Edition::Current().switches.IS_TEACHER_APP;
}

void TestHelper::RunTestTask()
{
    ApiHelper::StartRoutine(Soak());
}

} // namespace Utils
