#pragma once

#include "standin/school/mail/Mail.h"

#include <QTcpServer>

#include <functional>

namespace Standin {

/// An SMTP server on loopback that takes mail from its one account and delivers it nowhere.
class MailSink
{
public:
    static constexpr auto Login = "feedback@school.test";
    static constexpr auto Password = "post-box";

    using Handler = std::function<void(const Mail&)>;

    /// Port 0 picks a free one. Throws std::runtime_error when the port is taken.
    MailSink(quint16 port, Handler onMail);

    quint16 Port() const { return _listener.serverPort(); }

private:
    QTcpServer _listener;
};

} // namespace Standin
