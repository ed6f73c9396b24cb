#pragma once

#include <QString>

/// What the log needs of the request core.
class ILogServer
{
public:
    virtual ~ILogServer() = default;

    /// The base addresses in use, which request lines are shortened by.
    virtual QString GetServerUrl() const = 0;
    virtual QString GetBankUrl() const = 0;

    /// Posts the run's log to the school's error list.
    virtual void UploadLog(const QString& id_error, const QString& text) = 0;
    /// The application is quitting: no request should start or be retried any more.
    virtual void SetQuitting() = 0;
};
