/*
 * Packs a list of texts into one preference string and unpacks it again. The header holds the
 * marker byte and then one length byte per text, so {"ab", "cde"} gives the bytes 3, 2, 3 and is
 * stored as "AwID|abcde". Reading walks those lengths through the joined text, and any mismatch
 * yields an empty list instead of a partial one.
 */
#include "device/registry/StringArrayPrefs.h"

#include "foundation/log/DebugEx.h"
#include "foundation/prefs/PlayerPrefs.h"

namespace {

constexpr char StringArrayMarker = 3;
// Base64 of a lone marker byte, which is what an empty list stores, already takes four characters.
constexpr qsizetype ShortestHeader = 4;
constexpr qsizetype LongestText = 255;

QStringList Refuse(const QString& reason)
{
    DebugEx::LogError(reason);
    return {};
}

} // namespace

QStringList StringArrayPrefs::Get(const QString& key)
{
    if (!PlayerPrefs::HasKey(key))
        return {};
    const QString stored = PlayerPrefs::GetString(key);
    // Base64 has no "|", so the first one ends the header even when the texts contain more. A
    // missing one gives -1, which the next check also catches.
    const qsizetype separator = stored.indexOf('|');
    if (separator < ShortestHeader)
        return Refuse("Corrupt preference file for " + key);
    const QByteArray header = QByteArray::fromBase64(stored.left(separator).toLatin1());
    if (!header.startsWith(StringArrayMarker))
        return Refuse(key + " is not a string array");

    QStringList texts;
    qsizetype start = separator + 1;
    for (const char lengthByte : header.sliced(1)) {
        // `char` may be signed, and a length of 200 would otherwise read as -56.
        const qsizetype length = static_cast<quint8>(lengthByte);
        if (start + length > stored.size())
            return Refuse("Corrupt preference file for " + key);
        texts << stored.sliced(start, length);
        start += length;
    }
    return texts;
}

bool StringArrayPrefs::Set(const QString& key, const QStringList& texts)
{
    QByteArray header(1, StringArrayMarker);
    for (const QString& text : texts) {
        if (text.size() > LongestText) {
            DebugEx::LogError("strings cannot be longer than 255 characters when setting " + key);
            return false;
        }
        header += static_cast<char>(text.size());
    }
    PlayerPrefs::SetString(key, QString::fromLatin1(header.toBase64()) + '|' + texts.join(QString()));
    return true;
}
