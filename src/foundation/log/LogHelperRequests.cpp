/*
 * Words finished web requests for the log and for user reports. ProcessResponse shortens the
 * address, then puts a head with size and duration before the body and the reply, both with
 * credentials blanked. Failed requests go to the log and to the user-report events, successful
 * text replies to the log only, and successful binary ones are not logged. A user report is built
 * from the same helpers, but keeps the query of the address and the full reply.
 */
#include "foundation/log/LogHelper.h"

#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "foundation/images/Colors.h"
#include "foundation/log/DebugEx.h"
#include "foundation/log/ILogServer.h"
#include "foundation/reports/UserReporting.h"
#include "foundation/reports/UserReportingScript_Ex.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/StringEx.h"

#include <QRegularExpression>
#include <QUrl>

namespace Utils {
namespace {

const QStringList disabledLogs{"panel/error/save"};
const QStringList truncatedLogs{"panel/students", "panel/groups"};
const QStringList truncatedBankLogs{"products", "cart"};

QString PathOf(const QString& url)
{
    // With a base that ends in a slash, base + "panel/groups?page=2" becomes "panel/groups", the
    // form in which the lists above hold their paths.
    const QString address = url.section(u'?', 0, 0);
    const auto* server = Singleton<ILogServer>::I();
    if (!server)
        return address;
    const QString bank = server->GetBankUrl();
    const QString base = server->GetServerUrl();
    // The bank may lie below the school's address on the same host.
    const bool isBank = bank.size() > base.size() && address.startsWith(bank);
    // A bank address stays whole, and IsTruncated relies on that when it looks for the bank's
    // prefix.
    return !isBank && address.startsWith(base) ? address.mid(base.size()) : address;
}

bool IsTruncated(const QString& path, const QString& reply)
{
    if (reply.size() <= LogHelper::TruncatedLength)
        return false;
    if (truncatedLogs.contains(path))
        return true;
    const auto* server = Singleton<ILogServer>::I();
    const QString bank = server ? server->GetBankUrl() : QString();
    // Replies of the bank are shortened only when they carry embedded images.
    return path.startsWith(bank) && truncatedBankLogs.contains(path.mid(bank.size())) && reply.contains("data:image/");
}

/// Without a path the reply is never shortened.
QString ReplyPart(const LoggedRequest& request, const QString& path = {})
{
    if (request.isBinary)
        return {};
    // Blanking comes before cutting, so lengths are those of the blanked text. A reply of 1000
    // characters from "panel/groups" keeps its first 250 and ends in "<message truncated
    // 250/1000>".
    const QString reply = LogHelper::HideCredentials(QString::fromUtf8(request.reply));
    if (!IsTruncated(path, reply))
        return "Response: " + reply;
    return "Response: " + reply.left(LogHelper::TruncatedLength) +
           QString(" <message truncated %1/%2>").arg(LogHelper::TruncatedLength).arg(reply.size());
}

QString BodyPart(const LoggedRequest& request, const QString& path)
{
    if (request.body.isEmpty())
        return {};
    QString body = "Disabled";
    if (!disabledLogs.contains(path)) {
        // Once before unescaping, when a password's own "&" cannot end it, and once for JSON inside a form field.
        QByteArray escaped = LogHelper::HideCredentials(QString::fromUtf8(request.body)).toUtf8();
        // Plus signs turn into spaces before decoding, as form data requires; in the other order a
        // real plus, sent as "%2B", would become a space too. The line break puts each field on
        // its own line.
        body = LogHelper::HideCredentials(QUrl::fromPercentEncoding(escaped.replace('+', ' '))).replace("&", "\n&");
    }
    return "Body: \"" + body + "\"\n";
}

QString ErrorPart(const LoggedRequest& request, const QString& address)
{
    return "NetworkError: " + LogHelper::HideCredentials(request.error) + "Url: " + address;
}

} // namespace

QString LogHelper::HideCredentials(const QString& text)
{
    static const QString names = "(?:pwd|password|passwordHash|token|refresh_token|transactionKey|jwt)";
    // A name counts only at the start of the text or right after "?" or "&", so
    // "?token=abc&page=2" becomes "?token=&page=2".
    static const QRegularExpression field("((?:^|[?&])" + names + R"(=)[^&\s]+)");
    // Escaped quotes belong to the value, and the closing quote is optional so that a text cut off
    // inside a value is blanked as well. The possessive quantifiers spare long values any
    // backtracking.
    static const QRegularExpression member("(\"" + names + R"re("\s*:\s*)"(?:[^"\\]++|\\.)*+"?)re");
    return QString(text).replace(member, R"(\1"")").replace(field, R"(\1)");
}

void LogHelper::ProcessResponse(const LoggedRequest& request, double startTime, bool isCanceled)
{
    const QString path = PathOf(request.url);
    const QString content = ", " + BodyPart(request, path) + ReplyPart(request, path);
    const QString head = StringEx::AddColorTagForEditor("↓", Colors::Red) +
                         (isCanceled ? StringEx::AddColorTagForEditor("Canceled ", Colors::Red) : QString());
    const QString cost =
        QString("(%1 kb.%2 s)")
            .arg(Numbers::Format(request.reply.size() / 1024, "0.00"), Numbers::Fixed(Time::Real() - startTime, 2));
    if (request.Failed()) {
        // Failed binary requests are logged here too, only without a reply part.
        const QString line = head + QString("HttpError. ResponseCode: %1 %2\n").arg(request.responseCode).arg(cost) +
                             ErrorPart(request, path) + content;
        DebugEx::Log(line);
        UserReporting::LogEvent(UserReportEventLevel::Error, line);
    } else if (!request.isBinary) {
        DebugEx::Log(head + path + " " + cost + content);
    }
}

void LogHelper::SendUserReportToKelinta(const QString& summary, const QString& category, const LoggedRequest& request)
{
    const QString description = QString("HttpError. ResponseCode: %1\n").arg(request.responseCode) +
                                ErrorPart(request, HideCredentials(request.url)) + "\n" + ReplyPart(request);
    // Without the reporting script, or when it declines the response code, no report is created.
    if (UserReportingScript_Ex::I && UserReportingScript_Ex::CheckCanSendReportCode(request.responseCode))
        UserReportingScript_Ex::I->CreateUserReport(summary, category, description);
}

} // namespace Utils
