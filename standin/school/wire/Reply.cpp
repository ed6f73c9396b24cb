/*
 * Builds the JSON and text bodies of the school's answers and writes a reply out as HTTP/1.1.
 * Envelope and Error make the two usual forms, told apart by the member "status", while BankError
 * follows a different layout.
 */
#include "standin/school/wire/Reply.h"

namespace Standin {
namespace {

const char* ReasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    // Any other code is still sent with its own number, only with this general phrase.
    default: return "Status";
    }
}

} // namespace

Reply Reply::Text(const QByteArray& text)
{
    return {.body = text, .contentType = "text/plain; charset=utf-8"};
}

Reply Reply::Bare(const Json& value)
{
    return {.body = JsonText(value)};
}

Reply Reply::Envelope(const Json& payload)
{
    return Bare({{"status", true}, {"payload", payload}});
}

Reply Reply::Envelope(const char* member, const Json& value)
{
    // Envelope("id", 7) gives {"status":true,"payload":{"id":7}}.
    return Envelope(Json{{member, value}});
}

Reply Reply::Error(int status, const QString& error)
{
    return {status, JsonText({{"status", false}, {"error", error.toStdString()}})};
}

Reply Reply::BankError(int status, const QString& message)
{
    Json error{{"statusCode", status}, {"message", message.toStdString()}};
    // A refused token is the one error that the bank sends without "error".
    if (status != 401)
        error["error"] = ReasonOf(status);
    return {status, JsonText(error)};
}

QByteArray Reply::ToWire() const
{
    QByteArray wire = "HTTP/1.1 " + QByteArray::number(status) + ' ' + ReasonOf(status) + "\r\n";
    // The length counts bytes, not characters. On a connection that stays open it is how the
    // client finds the end of the body.
    wire += "Content-Type: " + contentType + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    // With an ETag the client may keep the reply but must ask again before using it, which is what
    // makes a 304 possible. Without one it may not store it.
    wire += etag.isEmpty() ? "Cache-Control: no-store\r\n" : "Cache-Control: no-cache\r\nETag: " + etag + "\r\n";
    return wire + "\r\n" + body;
}

} // namespace Standin
