/*
 * Packs a list into one string and unpacks it by the stored lengths: "ab" and "cde" give the bytes
 * 3, 2, 3 in Base64, then "|abcde".
 */
#include "exercises/counters/StringArrayPrefs.h"

#include "foundation/log/DebugEx.h"
#include "foundation/prefs/PlayerPrefs.h"

namespace {

constexpr char StringType = 3;
constexpr qsizetype LongestText = 255;

} // namespace

void StringArrayPrefs::Set(const QString& key, const QStringList& values)
{
    QByteArray head(1, StringType);
    QString body;
    for (const QString& value : values) {
        // 255 is the most that one length byte can hold.
        if (value.size() > LongestText) {
            DebugEx::LogError("A text is too long for the array " + key);
            continue;
        }
        head.append(char(value.size()));
        body += value;
    }
    PlayerPrefs::SetString(key, QString::fromLatin1(head.toBase64()) + '|' + body);
}

QStringList StringArrayPrefs::Get(const QString& key)
{
    if (!PlayerPrefs::HasKey(key))
        return {};
    const QString stored = PlayerPrefs::GetString(key);
    const QByteArray head = QByteArray::fromBase64(stored.section('|', 0, 0).toLatin1());
    // Takes everything after the first bar, so texts may contain bars themselves; Base64 never
    // does.
    const QString body = stored.section('|', 1);

    QStringList values;
    qsizetype read = 0;
    for (const char length : head.mid(1)) {
        // A plain char may be signed, and a length of 200 would turn negative.
        values.append(body.mid(read, uchar(length)));
        read += uchar(length);
    }
    // A body that was cut short or has grown no longer matches the sum of the lengths, and the
    // whole list is refused.
    if (head.startsWith(StringType) && read == body.size())
        return values;
    DebugEx::LogError("The stored array " + key + " is damaged");
    return {};
}
