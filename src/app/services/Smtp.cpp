#include "app/services/Smtp.h"

#include <QBuffer>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <memory>

namespace Smtp {
namespace {

constexpr long TimeLimitSeconds = 60;
constexpr qsizetype BodyLineLength = 76;
/// Few enough bytes for an encoded word to fit a header's first line.
constexpr qsizetype WordLength = 39;

bool HasLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

/// An address stands bare in commands and headers, so nothing in it may end it.
bool IsPlainAddress(const QString& address)
{
    const auto ends = [](QChar c) { return c <= u' ' || c == u'<' || c == u'>'; };
    return !address.isEmpty() && std::ranges::none_of(address, ends);
}

QByteArray EncodedWords(const QString& value)
{
    QByteArray text = value.toUtf8();
    QByteArrayList words;
    while (!text.isEmpty()) {
        qsizetype length = std::min(WordLength, text.size());
        while (length < text.size() && (text[length] & 0xC0) == 0x80) // Not in the middle of a letter.
            --length;
        words.append("=?utf-8?B?" + text.first(length).toBase64() + "?=");
        text = text.sliced(length);
    }
    return words.join("\r\n ");
}

QByteArray Compose(const Letter& letter)
{
    QByteArrayList lines{
        "Date: " + letter.date.toString(Qt::RFC2822Date).toLatin1(),
        "From: " + EncodedWords(letter.fromName) + " <" + letter.from.toUtf8() + '>',
        "To: <" + letter.to.toUtf8() + '>',
        "Subject: " + EncodedWords(letter.subject),
        "MIME-Version: 1.0",
        "Content-Type: text/plain; charset=utf-8",
        "Content-Transfer-Encoding: base64",
        "",
    };
    const QByteArray body = letter.body.toUtf8().toBase64();
    for (qsizetype at = 0; at < body.size(); at += BodyLineLength)
        lines.append(body.mid(at, BodyLineLength));
    return lines.join("\r\n") + "\r\n";
}

size_t ReadMessage(char* into, size_t size, size_t count, void* message)
{
    return size_t(static_cast<QBuffer*>(message)->read(into, qint64(size * count)));
}

int AbortIfStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<std::stop_token*>(stop)->stop_requested();
}

void SetAccount(CURL* curl, const Account& account)
{
    QUrl url;
    url.setScheme("smtp");
    url.setHost(account.server);
    url.setPort(account.port);
    curl_easy_setopt(curl, CURLOPT_URL, url.toEncoded().constData());
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    if (!account.trustedCertificate.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, qUtf8Printable(account.trustedCertificate));
    if (!account.login.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, qUtf8Printable(account.login));
        curl_easy_setopt(curl, CURLOPT_PASSWORD, qUtf8Printable(account.password));
    }
}

std::optional<QString> Transmit(const Account& account, const Letter& letter, std::stop_token& stop)
{
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);

    QBuffer message;
    message.setData(Compose(letter));
    message.open(QIODevice::ReadOnly);
    std::array<char, CURL_ERROR_SIZE> detail{};
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, qUtf8Printable(letter.to)), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);

    CURL* curl = handle.get();
    SetAccount(curl, account);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, qUtf8Printable(letter.from));
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &message);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortIfStopped);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, TimeLimitSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail.data());

    const CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK)
        return std::nullopt;
    if (result == CURLE_ABORTED_BY_CALLBACK)
        return CanceledText;
    return QString::fromUtf8(detail.front() ? detail.data() : curl_easy_strerror(result));
}

} // namespace

std::optional<QString> Deliver(const Account& account, const Letter& letter, std::stop_token stop)
{
    if (account.server.isEmpty())
        return "No mail server is set up";
    if (HasLineBreak(letter.fromName) || HasLineBreak(letter.subject))
        return "A mail header may not contain a line break";
    if (!IsPlainAddress(letter.from) || !IsPlainAddress(letter.to))
        return "The mail address is not valid";
    return Transmit(account, letter, stop);
}

} // namespace Smtp
