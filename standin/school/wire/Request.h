#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace Standin {

/// One HTTP request, as it arrived.
struct Request
{
    QString method;
    /// Decoded, without the query and without the first "/": "panel/awards".
    QString path;
    /// By lower-case name.
    QMap<QString, QString> headers;
    /// The query's fields, then the form's, in the order sent.
    std::vector<std::pair<QString, QString>> fields;
    QByteArray body;
    QString peer;
    QDateTime time;

    /// Reads the request line and the headers. Nothing when they are not HTTP.
    static std::optional<Request> FromHead(const QByteArray& head);
    void SetBody(const QByteArray& bytes);

    bool Has(const QString& name) const;
    /// The last field of that name; empty when there is none.
    QString Field(const QString& name) const;
    QStringList FieldNames() const;

    /// The field as a whole number within the bounds. Refuses the request otherwise.
    int Number(const QString& name, int lowest, int highest) const;
    /// The same for a fraction, written with a point or a comma.
    double Decimal(const QString& name) const;
    bool Flag(const QString& name) const;

    /// What follows `scheme` in the authorization header; empty under any other scheme.
    QString Credential(const QString& scheme) const;

    /// For a failed test to show.
    QString ToString() const;
};

} // namespace Standin
