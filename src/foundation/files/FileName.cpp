/*
 * Turns any text into a file name by percent-escaping the characters that file systems refuse, and
 * cuts an overlong result down to a prefix and a hash. The percent sign is itself escaped, so a
 * typed "%2F" cannot be mistaken for an escaped slash.
 */
#include "foundation/files/FileName.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace FileName {
namespace {

/// Leaves room for a prefix and an extension within the 255 bytes that file systems allow.
constexpr qsizetype MaxBytes = 180;
constexpr qsizetype ShortenedLength = 40;

bool IsForbidden(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\:*?\"<>|%").contains(c);
}

bool IsWindowsDevice(const QString& text)
{
    static const QRegularExpression device(R"(^(con|prn|aux|nul|com\d|lpt\d)(\.|$))",
                                           QRegularExpression::CaseInsensitiveOption);
    return device.match(text).hasMatch();
}

QString Shorten(const QString& name)
{
    // More than 180 UTF-8 bytes take at least 61 UTF-16 units, so index 39 exists. A surrogate
    // pair that straddles the cut is left out whole.
    const qsizetype length = ShortenedLength - (name[ShortenedLength - 1].isHighSurrogate() ? 1 : 0);
    return name.left(length) + "%-" + QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex();
}

} // namespace

QString Escape(const QString& text)
{
    if (text.isEmpty())
        return "%";

    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Device names are reserved with an extension too; escaping the first letter is enough, so
        // "con.txt" becomes "%63on.txt".
        const bool badStart = i == 0 && (c == u'.' || IsWindowsDevice(text));
        const bool badEnd = i == text.size() - 1 && (c == u'.' || c == u' ');
        if (IsForbidden(c) || badStart || badEnd)
            name += QString::asprintf("%%%02X", c.unicode());
        else
            name += c;
    }
    return name.toUtf8().size() > MaxBytes ? Shorten(name) : name;
}

} // namespace FileName
