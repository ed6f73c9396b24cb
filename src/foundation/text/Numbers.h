#pragma once

#include "foundation/language/Lang.h"

#include <QLocale>
#include <QMetaEnum>
#include <QString>

#include <concepts>
#include <optional>

/// Numbers to and from text, always with a point and without grouping, whatever the device's locale; only the
/// `Shown` forms at the end follow the chosen language.
namespace Numbers {

/// The default text: 7 significant digits of a float, 15 of a double, no trailing zeros ("3", "0.3", "1E-05").
QString ToText(float value);
QString ToText(double value);

/// Exactly `decimals` decimals. The default text is what gets rounded, halves to even: 1.015f gives "1.02".
QString Fixed(float value, int decimals);
QString Fixed(double value, int decimals);

/// By a pattern of "0" (a digit) and "#" (a digit unless it is a needless zero): "0.00", "0.##", "00", "#.0".
QString Format(float value, const QString& pattern);
QString Format(double value, const QString& pattern);
template <std::integral T>
QString Format(T value, const QString& pattern)
{
    return Format(static_cast<double>(value), pattern);
}

/// Strict: a sign and surrounding blanks are allowed; anything else, or a value out of range, gives nothing.
std::optional<int> ParseInt(const QString& text);
std::optional<qint64> ParseLong(const QString& text);
std::optional<quint64> ParseULong(const QString& text);
/// Also refuses "nan" and "inf".
std::optional<float> ParseFloat(const QString& text);
std::optional<double> ParseDouble(const QString& text);

/// Halves go to the even neighbour: 0.5 to 0, 1.5 and 2.5 to 2.
float Round(float value);
double Round(double value, int decimals = 0);
/// As `Round`, held within the range of int; not-a-number gives 0.
int RoundToInt(double value);

/// The culture of the chosen language, for numbers that are only shown; English for a name that it does not know.
inline QLocale ChosenCulture()
{
    bool known = false;
    const QByteArray name = Lang::Current().Language().toUtf8();
    const int language = QMetaEnum::fromType<QLocale::Language>().keyToValue(name.constData(), &known);
    return QLocale(known ? QLocale::Language(language) : QLocale::English);
}

/// The default text with the culture's decimal mark and no grouping: 7.5 is "7,5" to a German pupil.
template <std::floating_point T>
QString Shown(T value, const QLocale& culture = ChosenCulture())
{
    return ToText(value).replace(u'.', culture.decimalPoint());
}

/// Exactly `decimals` decimals, rounded as `Fixed`, with the culture's decimal mark and grouping: "1.234,5".
template <std::floating_point T>
QString ShownFixed(T value, int decimals, const QLocale& culture = ChosenCulture())
{
    return culture.toString(ParseDouble(Fixed(value, decimals)).value_or(0), 'f', decimals);
}

} // namespace Numbers
