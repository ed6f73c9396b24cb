#pragma once

#include "engine/core/PendingWork.h"
#include "engine/platform/Settings.h"
#include "net/rest/ApiHelper.h"
#include "standin/school/School.h"
#include "tests/net/Roles.h"
#include "tests/support/Frames.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

/// Records how a request was answered.
template <class T>
struct Answer
{
    operator Api::Reply<T>()
    {
        return {lifetime, [this](std::optional<T> result) {
                    value = std::move(result);
                    ++calls;
                }};
    }

    std::optional<T> value;
    int calls = 0;
    Lifetime lifetime;
};

/// A signed-in pupil and the stand-in school, on a clock that stands still while anything is on the wire.
class NetworkTest : public testing::Test
{
protected:
    NetworkTest()
    {
        Settings& settings = Settings::Get();
        settings.serverUrl = settings.oldServerUrl = school.Url();
        settings.bankUrl = school.Url("bank/");
        settings.trustedCertificate = school.CertificatePath();
        ApiHelper::SetTransactionKey(school.TokenFor(Standin::Demo::Advanced));
    }

    ~NetworkTest() override
    {
        ApiHelper::GetHelper()->StopAllRoutines();
        Drain();
    }

    void Run(double seconds)
    {
        for (int frame = 0; frame < std::lround(seconds / Frames::Length); ++frame) {
            Drain();
            Frames::Step();
        }
        Drain();
    }

    /// Long enough for any exchange that needs no retry.
    void Settle() { Run(0.5); }

    int Sent(const QString& path) const { return static_cast<int>(school.Requests(path).size()); }

    QTemporaryDir folder;
    Standin::ManualClock clock{QDateTime::currentDateTime()};
    Standin::School school{folder.path(), clock};
    FakeSession session;
    FakePanels panels;
    /// Waits that a test's own peer leaves unanswered on purpose.
    int ignored = 0;

private:
    void Drain()
    {
        // Qt closes a request that timed out on another thread; until then the school counts it in place of its retry.
        if (school.HeldRequests() > 0)
            QThread::msleep(15);

        constexpr int QuietRounds = 4;
        const QDeadlineTimer hung(std::chrono::minutes(1));
        for (int quiet = 0; quiet < QuietRounds;) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            quiet = PendingWork::Count() > school.HeldRequests() + ignored ? 0 : quiet + 1;
            if (hung.hasExpired())
                qFatal("Some network work never ends");
        }
    }
};
