#pragma once

#include "standin/school/School.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Standin {

/// A fresh school, and a plain HTTP client that checks its certificate.
class SchoolFixture : public testing::Test
{
protected:
    using Form = std::vector<std::pair<QString, QString>>;

    struct Answer
    {
        /// 0 when no reply came.
        int status;
        QByteArray body;

        Json Parsed() const { return ParseJson(body); }
        Json Payload() const { return MemberOf(Parsed(), "payload"); }
        std::string Error() const { return TextOf(MemberOf(Parsed(), "error")).toStdString(); }
    };

    void SignInAs(const Demo::Person& person) { authorization = "Basic " + school.TokenFor(person).toUtf8(); }

    QNetworkReply* Begin(const QByteArray& method, const QString& path, const QByteArray& body = {},
                         const QByteArray& contentType = "application/x-www-form-urlencoded");
    static Answer Finish(QNetworkReply* reply);
    Answer Get(const QString& path) { return Finish(Begin("GET", path)); }
    Answer Post(const QString& path, const Form& form = {});

    QSslConfiguration Tls() const;
    /// Runs the event loop until `condition` holds; false when it never does.
    static bool WaitFor(const std::function<bool()>& condition);

    QTemporaryDir folder;
    ManualClock clock{QDateTime({2025, 3, 12}, {15, 0})};
    School school{folder.path(), clock};
    QNetworkAccessManager network;
    QByteArray authorization;
};

} // namespace Standin
