#pragma once

#include <QString>

#include <optional>
#include <vector>

/// The fields of a form post, in the order in which they are sent.
class Form
{
public:
    struct Field
    {
        QString name;
        /// A field without a value is left out, with a warning.
        std::optional<QString> value;
    };

    Form() = default;
    Form(std::initializer_list<Field> fields);

    /// Appends, even when there is a field of that name already.
    Form& Add(const QString& name, const QString& value);
    Form& Add(const QString& name, int value);
    Form& AddIfAbsent(const QString& name, const QString& value);
    /// Replaces the value in place, or appends.
    Form& Set(const QString& name, const QString& value);

    std::optional<QString> Value(const QString& name) const;
    /// As "application/x-www-form-urlencoded".
    QByteArray Encode() const;

private:
    std::vector<Field> _fields;
};
