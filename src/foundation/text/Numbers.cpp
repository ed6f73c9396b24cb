/*
 * Formats numbers along two paths: the default text comes straight from Qt, while the fixed and
 * pattern forms are first reduced to a Layout of digit counts and then share one routine that
 * rounds and places the point. Float and double differ there only in the number of significant
 * digits they start from. Parsing leaves the reading to Qt and turns a failure into an empty
 * optional. The rounding functions work on the binary value and never pass through text.
 */
#include "foundation/text/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Numbers {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

struct Layout
{
    qsizetype wholeDigits;
    qsizetype minDecimals;
    qsizetype maxDecimals;
};

// "0.##" gives 1, 0 and 2; "#.0" gives 0, 1 and 1. Without a "0" after the point lastIndexOf is
// -1, which makes the minimum 0.
Layout LayoutOf(const QString& pattern)
{
    const QString whole = pattern.section(u'.', 0, 0);
    const QString decimals = pattern.section(u'.', 1);
    return {whole.count(u'0'), decimals.lastIndexOf(u'0') + 1, decimals.size()};
}

QString DefaultText(double value, int significantDigits)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Negative zero also equals 0.0, so it is replaced and prints without a sign.
    return QString::number(value == 0.0 ? 0.0 : value, 'G', significantDigits);
}

QString LayOut(double value, int significantDigits, Layout layout)
{
    if (!std::isfinite(value))
        return DefaultText(value, significantDigits);

    // Moving the point in the text keeps a decimal half exact; multiplying by a power of ten would not.
    const QString scientific = QString::number(std::abs(value), 'e', significantDigits - 1);
    // For 1.015f and two decimals, "1.015000e+00" becomes "1.015000e2", which is exactly 101.5 and
    // rounds to 102.
    const qsizetype exponent = scientific.section(u'e', 1).toInt() + layout.maxDecimals;
    const double scaled =
        std::nearbyint((scientific.section(u'e', 0, 0) + u'e' + QString::number(exponent)).toDouble());

    // Padding guarantees enough digits to cut: 5 under "0.00" becomes "005", then "0.05". Zero
    // starts out empty, so that "#.0" gives ".0" with no digit before the point.
    const QString digits = (scaled == 0.0 ? QString() : QString::number(scaled, 'f', 0))
                               .rightJustified(layout.wholeDigits + layout.maxDecimals, u'0');
    QString decimals = digits.right(layout.maxDecimals);
    while (decimals.size() > layout.minDecimals && decimals.endsWith(u'0'))
        decimals.chop(1);

    QString text = digits.chopped(layout.maxDecimals);
    if (!decimals.isEmpty())
        text += u'.' + decimals;
    // A negative value that rounds to zero gets no sign: -0.001 with two decimals is "0.00".
    if (value < 0 && scaled != 0.0)
        text.prepend(u'-');
    return text;
}

Layout FixedLayout(int decimals)
{
    const qsizetype count = std::max(decimals, 0);
    return {1, count, count};
}

// Takes `ok` by reference because callers set it in the same argument list; a copy could be made
// before the conversion has written it.
template <class T>
std::optional<T> Checked(T value, const bool& ok)
{
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

QString ToText(float value)
{
    return DefaultText(static_cast<double>(value), FloatDigits);
}

QString ToText(double value)
{
    return DefaultText(value, DoubleDigits);
}

QString Fixed(float value, int decimals)
{
    return LayOut(static_cast<double>(value), FloatDigits, FixedLayout(decimals));
}

QString Fixed(double value, int decimals)
{
    return LayOut(value, DoubleDigits, FixedLayout(decimals));
}

QString Format(float value, const QString& pattern)
{
    return LayOut(static_cast<double>(value), FloatDigits, LayoutOf(pattern));
}

QString Format(double value, const QString& pattern)
{
    return LayOut(value, DoubleDigits, LayoutOf(pattern));
}

std::optional<int> ParseInt(const QString& text)
{
    bool ok = false;
    return Checked(text.toInt(&ok), ok);
}

std::optional<qint64> ParseLong(const QString& text)
{
    bool ok = false;
    return Checked(text.toLongLong(&ok), ok);
}

std::optional<quint64> ParseULong(const QString& text)
{
    bool ok = false;
    return Checked(text.toULongLong(&ok), ok);
}

std::optional<float> ParseFloat(const QString& text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    return Checked(value, ok && std::isfinite(value));
}

std::optional<double> ParseDouble(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return Checked(value, ok && std::isfinite(value));
}

float Round(float value)
{
    return std::nearbyint(value);
}

// Scaling is binary, so a decimal half can fall differently than in `Fixed`: 1.015 times 100 is
// slightly under 101.5 and gives 1.01.
double Round(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

int RoundToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Clamping would let not-a-number through to the cast, where the result is undefined.
    if (std::isnan(value))
        return 0;
    // The clamp must come before the cast, as converting a double beyond the range of int is
    // undefined. Infinities end at the limits.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

} // namespace Numbers
