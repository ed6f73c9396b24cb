/*
 * Small conversions and lookups for the kit's controls, without any state of their own beyond two
 * compiled patterns. The number readers share one path: Convert takes a parser, answers 0 for a
 * blank text, trims the others and throws when the parser yields nothing. ToShorterView goes the
 * other way, from a number to a text short enough for a label.
 */
#include "ui/kit/core/Extensions.h"

#include "engine/widgets/Field.h"
#include "foundation/text/Numbers.h"

#include <QRegularExpression>

namespace Components::Extensions {

namespace {

/// In single precision, so that it is infinite from 10^39 on.
float TenPower(int power)
{
    return std::pow(10.0f, float(power));
}

template <class T>
T Convert(std::optional<T> (*parse)(const QString&), const QString& text)
{
    if (IsEmpty(text))
        return 0;
    if (const std::optional<T> number = parse(text.trimmed()))
        return *number;
    throw std::invalid_argument("Not a number in range: " + text.toStdString());
}

std::optional<float> ParseGrouped(const QString& text)
{
    // Commas are dropped from the leading digits only: "1,234.5" splits into "1,234" and ".5" and
    // is parsed as "1234.5". A comma after the point stays in the text that the parser gets.
    static const QRegularExpression wholePart(R"(^[+-]?\d[\d,]*)");
    const QString whole = wholePart.match(text).captured();
    return Numbers::ParseFloat(QString(whole).remove(',') + text.mid(whole.size()));
}

} // namespace

void SetAsPassword(Field* inputField)
{
    inputField->SetContentType(Field::Content::Password);
}

void SetAsStandard(Field* inputField)
{
    inputField->SetContentType(Field::Content::Standard);
}

bool IsPassword(const Field* inputField)
{
    return inputField->ContentType() == Field::Content::Password;
}

int GetDayOfWeekMonthStartedOn(QDate date, bool useSundayAsWeekStart)
{
    // Qt counts Monday as 1 and Sunday as 7, so this is 0 to 6. With Sunday first, a month that
    // starts on a Sunday goes from 6 to (6 + 1) % 7 = 0.
    const int fromMonday = QDate(date.year(), date.month(), 1).dayOfWeek() - Qt::Monday;
    return useSundayAsWeekStart ? (fromMonday + 1) % 7 : fromMonday;
}

QDate GetPreviousMonth(QDate date)
{
    return date.addMonths(-1);
}

QDate GetNextMonth(QDate date)
{
    return date.addMonths(1);
}

int GetNumDaysInMonth(QDate date)
{
    return date.daysInMonth();
}

QString ToShorterView(double number)
{
    if (!std::isfinite(number))
        return Numbers::ToText(number);
    int groups = 0;
    // The loop ends for every finite number, because TenPower becomes infinite; infinity itself
    // has to be turned away above.
    while (number >= TenPower(3 * groups + 3))
        ++groups;

    const double shown = number < 10 ? Numbers::Round(number) : number / TenPower(3 * groups);
    QString text = Numbers::ToText(shown).left(4);
    static const QRegularExpression needlessZeros(R"(\.?0*$)");
    // Only a fraction may lose its zeros: "1.50" becomes "1.5" and "100." becomes "100", but a
    // whole "100" would shrink to "1".
    if (text.contains('.'))
        text.remove(needlessZeros);
    return text + std::array{"", "K", "M"}[groups % 3] + QString(groups / 3, 'B');
}

QStringList SplitToArray(const QString& inputString, const QString& delimiter)
{
    // Qt would split at an empty delimiter between all characters, so the text is kept as one part
    // instead.
    QStringList parts = delimiter.isEmpty() ? QStringList{inputString} : inputString.split(delimiter);
    for (QString& part : parts)
        part = part.trimmed();
    parts.removeAll(QString());
    return parts;
}

QStringList SplitToArray(const QString& inputString, QChar delimiter)
{
    return SplitToArray(inputString, QString(delimiter));
}

bool IsEmpty(const QString& text)
{
    return text.trimmed().isEmpty();
}

float ToFloat(const QString& text)
{
    return Convert(ParseGrouped, text);
}

qint32 ToInt32(const QString& text)
{
    return Convert(Numbers::ParseInt, text);
}

qint64 ToInt64(const QString& text)
{
    return Convert(Numbers::ParseLong, text);
}

} // namespace Components::Extensions
