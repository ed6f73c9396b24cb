#pragma once

#include "engine/core/Singleton.h"

#include <list>
#include <thread>

/// Sends mail through the configured account, off the main thread. It is made on first use.
class MailSender : public Component, public Singleton<MailSender>
{
    Q_OBJECT

public:
    /// Gets nothing on success, or a text that describes the failure.
    using Reply = Callback<std::optional<QString>>;

    /// A second mail before the first is through takes over its callback.
    void Send(const QString& from, const QString& userName, const QString& to, const QString& subject,
              const QString& body, Reply reply);

protected:
    void OnCreate() override { Object().MakePersistent(); }

private:
    void OnCompleted(const QString& subject, const std::optional<QString>& failure);

    Reply callback;
    std::list<std::jthread> _workers;
};
