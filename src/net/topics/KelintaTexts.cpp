/*
 * Formats times and cycle counts, converts and checks short texts, and looks up the public
 * address. The text functions work on their arguments alone; the address look-up waits for the
 * network and answers through its callback.
 */
#include "net/topics/KelintaTexts.h"

#include "engine/platform/Settings.h"
#include "foundation/text/Numbers.h"
#include "net/web/WebRequest.h"

#include <QVariant>

#include <cmath>
#include <stdexcept>

namespace KelintaUtility {

namespace {

QString TwoDigits(int value)
{
    return QString::number(value).rightJustified(2, '0');
}

QHash<QChar, QString> TranslitTable()
{
    // Matched with the Latin list by position, 33 entries each, so a change to one needs the same
    // change in the other.
    const QString letters = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
    const QStringList latin =
        QString("a b v g d e yo zh z i j k l m n o p r s t u f h c ch sh sch j i j e yu ya").split(' ');
    QHash<QChar, QString> table;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        table[letters[i]] = latin[i];
        // Raises only the first Latin letter, so a capital "Щ" becomes "Sch".
        table[letters[i].toUpper()] = latin[i].front().toUpper() + latin[i].mid(1);
    }
    return table;
}

} // namespace

QString FormatTime(float timer)
{
    constexpr double Day = 24 * 60 * 60;
    // Zero, negative and non-finite input count as 0, and whole days are dropped, which keeps the
    // conversion to int in range.
    const int seconds = timer > 0 && std::isfinite(timer) ? int(std::fmod(timer, Day)) : 0;
    const int hours = seconds / 3600;
    const QString rest = TimeFormatter(float(seconds % 3600));
    // Maps the hours 1 to 23 onto 1 to 12: 46800 seconds are 13 hours, and (13 - 1) % 12 + 1 gives
    // "01:00:00". The first hour of the day has no hour part.
    return hours > 0 ? TwoDigits((hours - 1) % 12 + 1) + ':' + rest : rest;
}

QString TimeFormatter(float t)
{
    const int seconds = std::max(0, Numbers::RoundToInt(std::trunc(t)));
    return TwoDigits(seconds / 60) + ':' + TwoDigits(seconds % 60);
}

QString GetNextCyclesDone(const QString& cycles_done)
{
    const QStringList parts = cycles_done.split('/');
    // `value` gives an empty text for a half that is not there, where indexing would be out of
    // range.
    const auto done = Numbers::ParseInt(parts.value(0));
    const auto total = Numbers::ParseInt(parts.value(1));
    // Widened before the addition, so that the largest int does not overflow.
    return done && total ? QString("%1/%2").arg(qint64(*done) + 1).arg(*total) : cycles_done;
}

QString OpnumToString(int value)
{
    switch (value) {
    case 0: return "no";
    case 50: return "fifty";
    case 100: return "hundred";
    default: throw std::logic_error(std::to_string(value));
    }
}

QString GetBase64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString GetTranslit(const QString& sourceText)
{
    static const QHash<QChar, QString> table = TranslitTable();
    QString result;
    // A character without an entry, such as a digit or a space, is copied unchanged.
    for (const QChar letter : sourceText)
        result += table.value(letter, letter);
    return result;
}

bool IsProperEmail(const QString& email)
{
    const QStringList halves = email.split('@');
    const bool hasHalves =
        halves.size() == 2 && !halves[0].isEmpty() && !halves[1].isEmpty() && !halves[1].startsWith('.');
    return hasHalves && email.contains('.') && !email.startsWith('.') && !email.endsWith('.');
}

Routine GetIP(Callback<QString> callback)
{
    QString address;
    if (const QString url = Settings::Get().publicIpUrl; !url.isEmpty()) {
        const WebReply reply = co_await WebRequest::Get(url);
        if (!reply.Failed() && reply.Text().count('.') == 3)
            address = reply.Text().trimmed();
    }
    // Reached without a configured address and after a failed request too, so the caller gets an
    // answer, if an empty one.
    callback(address);
}

} // namespace KelintaUtility
