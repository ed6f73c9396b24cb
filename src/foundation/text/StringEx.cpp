/*
 * Wraps, strips and fills display and log text. The colour helpers all end in one overload, which
 * decides by the edition's test mode whether an editor-only tag is added; otherwise the message
 * comes back unchanged. Nothing here keeps state between calls except the compiled expressions.
 */
#include "foundation/text/StringEx.h"

#include "engine/platform/Edition.h"
#include "foundation/images/Colors.h"
#include "foundation/text/Numbers.h"

#include <QRegularExpression>

namespace Utils {

QString StringEx::AddColorTag(const QString& message, const QColor& color, bool editorOnly)
{
    if (editorOnly && !Edition::Current().isTestMode)
        return message;
    return "<color=" + HexConverter(color) + ">" + message + "</color>";
}

QString StringEx::AddColorTag(int value, const QColor& color, bool editorOnly)
{
    return AddColorTag(QString::number(value), color, editorOnly);
}

QString StringEx::AddColorTagForEditor(const QString& value, const QColor& color)
{
    return AddColorTag(value, color, true);
}

QString StringEx::HexConverter(const QColor& color)
{
    // HexRgb leaves out the alpha, so a translucent colour is written like its opaque one.
    return color.name(QColor::HexRgb).toUpper();
}

QString StringEx::AddSizeTag(const QString& message, int fontSize)
{
    return "<size=" + QString::number(fontSize) + ">" + message + "</size>";
}

QString StringEx::AddTag(const QString& message, const QString& tag)
{
    return "<" + tag + ">" + message + "</" + tag + ">";
}

QString StringEx::StripTags(const QString& text)
{
    // The lazy match ends at the nearest ">", so "a<b>c</b>" keeps "ac"; a greedy one would take
    // the "c" too. The dot does not match a line break, so a tag split over two lines stays.
    static const QRegularExpression tagsRegex("<.*?>");
    return QString(text).remove(tagsRegex);
}

QString StringEx::AddLogType(const QString& message, WSLogType type)
{
    const bool sent = type == WSLogType::Send;
    // Outside test mode only the colour is missing; the arrow itself is still put in front.
    return AddColorTagForEditor(sent ? "↑" : "↓", sent ? Colors::Green : Colors::Red) + message;
}

QString StringEx::AddEKelintaTag(const QString& message, const ITitledDevice* device, bool editorOnly)
{
    if (!device || (editorOnly && !Edition::Current().isTestMode))
        return message;
    return device->Title() + " " + device->WebsocketTitle() + ": " + message;
}

QString StringEx::ToJson(const Json& value)
{
    return JsonEx::ToIndentedText(value);
}

QString StringEx::ToStringWithDecimalDigits(float value, int number)
{
    QString text = Numbers::Fixed(value, number);
    // The point stops the loop. Without decimals there is no point, and 10 would shrink to "1",
    // hence the check of `number`.
    while (number >= 1 && text.endsWith(u'0'))
        text.chop(1);
    return text;
}

QString StringEx::ToBase64String(const QString& value)
{
    return QString::fromLatin1(value.toUtf8().toBase64());
}

QString StringEx::AddLeft(const QString& text, int addCount, QChar paddingChar)
{
    // A negative count is treated as no padding.
    const QString padding(std::max(addCount, 0), paddingChar);
    return padding + QString(text).replace(u'\n', u'\n' + padding);
}

QString StringEx::Format(const QString& pattern, const QStringList& values)
{
    // One or two digits are accepted, so "{100}" is left as plain text.
    static const QRegularExpression placeholder(R"(\{(\d{1,2})\})");
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        result += pattern.mid(copied, match.capturedStart() - copied);
        // The default is the placeholder itself: "{0} of {2}" with only "3" gives "3 of {2}".
        // Inserted values are not searched again, so braces inside them survive.
        result += values.value(match.captured(1).toInt(), match.captured());
        copied = match.capturedEnd();
    }
    return result + pattern.mid(copied);
}

} // namespace Utils
