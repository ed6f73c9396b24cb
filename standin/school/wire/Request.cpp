#include "standin/school/wire/Request.h"

#include "standin/school/wire/Reply.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace Standin {
namespace {

QString FormDecoded(QByteArray text)
{
    return QUrl::fromPercentEncoding(text.replace('+', ' '));
}

void AppendFields(std::vector<std::pair<QString, QString>>& fields, const QByteArray& encoded)
{
    for (const QByteArray& field : encoded.split('&')) {
        const qsizetype equals = field.indexOf('=');
        if (equals > 0)
            fields.emplace_back(FormDecoded(field.left(equals)), FormDecoded(field.mid(equals + 1)));
    }
}

} // namespace

std::optional<Request> Request::FromHead(const QByteArray& head)
{
    const QByteArrayList lines = head.split('\n');
    const QByteArrayList start = lines.first().trimmed().split(' ');
    if (start.size() != 3 || !start[1].startsWith('/') || !start[2].startsWith("HTTP/1."))
        return std::nullopt;

    Request request;
    request.method = QString::fromLatin1(start[0]);
    const QByteArray target = start[1].mid(1);
    const qsizetype query = target.indexOf('?');
    request.path = QUrl::fromPercentEncoding(query < 0 ? target : target.left(query));
    if (query >= 0)
        AppendFields(request.fields, target.mid(query + 1));

    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers[line.left(colon).toLower()] = QString::fromUtf8(line.mid(colon + 1).trimmed());
    }
    return request;
}

void Request::SetBody(const QByteArray& bytes)
{
    body = bytes;
    if (headers.value("content-type").startsWith("application/x-www-form-urlencoded"))
        AppendFields(fields, body);
}

bool Request::Has(const QString& name) const
{
    return FieldNames().contains(name);
}

QString Request::Field(const QString& name) const
{
    const auto found = std::find_if(fields.rbegin(), fields.rend(), [&](const auto& f) { return f.first == name; });
    return found == fields.rend() ? QString() : found->second;
}

QStringList Request::FieldNames() const
{
    QStringList names;
    for (const auto& field : fields)
        names << field.first;
    return names;
}

int Request::Number(const QString& name, int lowest, int highest) const
{
    bool isNumber = false;
    const int value = Field(name).toInt(&isNumber);
    if (!isNumber || value < lowest || value > highest)
        throw Refusal::BadField(name);
    return value;
}

double Request::Decimal(const QString& name) const
{
    bool isNumber = false;
    const double value = Field(name).replace(',', '.').toDouble(&isNumber);
    constexpr double Highest = 1e6;
    if (!isNumber || !std::isfinite(value) || value < 0 || value > Highest)
        throw Refusal::BadField(name);
    return value;
}

bool Request::Flag(const QString& name) const
{
    const QString value = Field(name);
    return value == "true" || value == "1";
}

QString Request::Credential(const QString& scheme) const
{
    const QString header = headers.value("authorization");
    return header.startsWith(scheme + ' ') ? header.mid(scheme.size() + 1) : QString();
}

QString Request::ToString() const
{
    QStringList words{method, path};
    for (const auto& [name, value] : fields)
        words << name + '=' + value;
    return words.join(' ');
}

} // namespace Standin
