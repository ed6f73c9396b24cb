#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <stop_token>

/// Composes a plain-text mail and hands it to a server.
namespace Smtp {

struct Letter
{
    QString from;
    QString fromName;
    QString to;
    QString subject;
    QString body;
    QDateTime date;
};

struct Account
{
    QString server;
    int port = 0;
    QString login;
    QString password;
    /// A PEM file that is trusted besides the system's authorities.
    QString trustedCertificate;
};

inline const QString CanceledText = "Send canceled";

/// Blocks until the server has taken the letter, using STARTTLS where it is offered. Gives what went wrong, if
/// anything.
std::optional<QString> Deliver(const Account& account, const Letter& letter, std::stop_token stop);

} // namespace Smtp
