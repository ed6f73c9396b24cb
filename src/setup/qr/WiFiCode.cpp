/*
 * Reads the fields of a WiFi QR code by their keys, so their order does not matter.
 */
#include "setup/qr/WiFiCode.h"

#include <QMap>
#include <QRegularExpression>

std::optional<WiFiCode> WiFiCode::Parse(const QString& text)
{
    static const QString scheme = "WIFI:";
    static const QRegularExpression field(R"(([A-Z0-9]+):((?:\\.|[^;\\])*))");
    static const QRegularExpression escaped(R"(\\(.))");
    if (!text.startsWith(scheme))
        return std::nullopt;

    QMap<QString, QString> fields;
    // In "WIFI:S:a\;b;P:x;;" the name is captured as a\;b and stored as a;b. A repeated key keeps
    // its last value.
    for (const QRegularExpressionMatch& match : field.globalMatch(text, scheme.size()))
        fields[match.captured(1)] = match.captured(2).replace(escaped, "\\1");
    if (fields["S"].isEmpty())
        return std::nullopt;
    return WiFiCode{fields["S"], fields["P"], fields["T"]};
}
