#pragma once

#include "foundation/json/Json.h"
#include "foundation/log/WSLogType.h"

#include <QColor>
#include <QString>

#include <stdexcept>

namespace Utils {

/// A device link, as log lines name it.
class ITitledDevice
{
public:
    virtual ~ITitledDevice() = default;

    virtual QString Title() const = 0;
    /// Empty while the link has no socket.
    virtual QString WebsocketTitle() const = 0;
};

/// Rich-text tags and small text transformations. With `editorOnly` a tag is added only in the workbench.
class StringEx
{
public:
    static QString AddColorTag(const QString& message, const QColor& color, bool editorOnly = false);
    static QString AddColorTag(int value, const QColor& color, bool editorOnly = false);
    static QString AddColorTagForEditor(const QString& value, const QColor& color);
    /// "#RRGGBB"
    static QString HexConverter(const QColor& color);
    static QString AddSizeTag(const QString& message, int fontSize);
    static QString AddTag(const QString& message, const QString& tag);
    static QString StripTags(const QString& text);

    /// Puts an arrow in front: up for what was sent, down for the rest.
    static QString AddLogType(const QString& message, WSLogType type);
    static QString AddEKelintaTag(const QString& message, const ITitledDevice* device, bool editorOnly = false);

    /// Indented JSON.
    static QString ToJson(const Json& value);
    /// Drops trailing zeros but keeps the point: 2.5 gives "2.5" and 3 gives "3.".
    static QString ToStringWithDecimalDigits(float value, int number);
    static QString ToBase64String(const QString& value);
    /// Indents every line.
    static QString AddLeft(const QString& text, int addCount, QChar paddingChar = u' ');

    /// Fills the placeholders {0}, {1}, ... of a language text in one pass. Those without a value stay.
    static QString Format(const QString& pattern, const QStringList& values);

    /// Puts `separator` between groups of items of a QString or vector: "1234 5678 9".
    template <class Sequence>
    static Sequence DelimitWith(const Sequence& source, const typename Sequence::value_type& separator,
                                int itemsPerGroup)
    {
        if (itemsPerGroup < 1)
            throw std::out_of_range("itemsPerGroup");
        Sequence result;
        int count = 0;
        for (const auto& item : source) {
            if (count > 0 && count % itemsPerGroup == 0)
                result.push_back(separator);
            result.push_back(item);
            ++count;
        }
        return result;
    }
};

} // namespace Utils

using Utils::StringEx;
