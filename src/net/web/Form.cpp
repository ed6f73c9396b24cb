/*
 * Collects named values in a vector, which keeps their order, and joins them into the
 * percent-encoded body of a post. The adding and replacing methods return the form itself, so
 * calls can be chained. Lookups go by name from the front, so of several fields with one name the
 * first is the one read or replaced.
 */
#include "net/web/Form.h"

#include "foundation/log/DebugEx.h"

#include <QUrl>

Form::Form(std::initializer_list<Field> fields)
{
    for (const Field& field : fields) {
        if (field.value)
            _fields.push_back(field);
        else
            DebugEx::LogWarning(field.name + " is null!!!.");
    }
}

Form& Form::Add(const QString& name, const QString& value)
{
    _fields.push_back({name, value});
    return *this;
}

Form& Form::Add(const QString& name, int value)
{
    return Add(name, QString::number(value));
}

Form& Form::AddIfAbsent(const QString& name, const QString& value)
{
    // An empty string counts as present and is kept.
    return Value(name) ? *this : Add(name, value);
}

Form& Form::Set(const QString& name, const QString& value)
{
    const auto found = std::ranges::find(_fields, name, &Field::name);
    if (found == _fields.end())
        return Add(name, value);
    found->value = value;
    return *this;
}

std::optional<QString> Form::Value(const QString& name) const
{
    const auto found = std::ranges::find(_fields, name, &Field::name);
    return found != _fields.end() ? found->value : std::nullopt;
}

QByteArray Form::Encode() const
{
    // QUrlQuery would leave "+" as it is, and the server would read a blank.
    QByteArrayList pairs;
    // Names and values become UTF-8 before they are escaped, so a value "+5 3" is sent as
    // "%2B5%203".
    for (const Field& field : _fields)
        pairs << QUrl::toPercentEncoding(field.name) + '=' + QUrl::toPercentEncoding(field.value.value_or(QString()));
    return pairs.join('&');
}
