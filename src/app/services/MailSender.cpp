#include "app/services/MailSender.h"

#include "app/services/Smtp.h"
#include "engine/core/PendingWork.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "foundation/log/DebugEx.h"

void MailSender::Send(const QString& from, const QString& userName, const QString& to, const QString& subject,
                      const QString& body, Reply reply)
{
    callback = std::move(reply);
    const Settings& settings = Settings::Get();
    const Smtp::Account account{settings.mailServer, settings.mailPort, settings.mailLogin, settings.mailPassword,
                                settings.trustedCertificate};
    const Smtp::Letter letter{from, userName, to, subject, body, Time::Calendar()};

    // This object joins its workers before it goes, and what they have queued for it goes with it.
    const auto worker = _workers.emplace(_workers.end());
    *worker = std::jthread([=, this, pending = std::make_shared<PendingWork>()](const std::stop_token& stop) {
        const std::optional<QString> failure = Smtp::Deliver(account, letter, stop);
        QMetaObject::invokeMethod(this, [=, this] {
            _workers.erase(worker);
            OnCompleted(subject, failure);
            pending->Done();
        });
    });
}

void MailSender::OnCompleted(const QString& subject, const std::optional<QString>& failure)
{
    DebugEx::Log(failure ? QString("[%1] %2").arg(subject, *failure) : "Message sent.");
    std::exchange(callback, {})(failure);
}
