/*
 * Parses text into Json, converts single values leniently and writes Json back as text. Parsing
 * checks the nesting first and turns a syntax error into an empty optional. The header's templates
 * walk through records and lists, call the conversions here for plain values, and report what did
 * not convert under the name of the member being read.
 */
#include "foundation/json/Json.h"

#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace JsonEx {
namespace {

// One shared null lets Member and Element return a reference even when they find nothing.
const Json& Null()
{
    static const Json null;
    return null;
}

QByteArray Dump(const Json& value, int indent)
{
    // Invalid UTF-8 is replaced; the library's default would throw an exception.
    return QByteArray::fromStdString(value.dump(indent, ' ', false, Json::error_handler_t::replace));
}

/// The parser copes with any depth, but copying and writing its result recurse.
bool IsNestedTooDeeply(const QByteArray& text)
{
    constexpr int MaxDepth = 128;
    int depth = 0;
    bool inString = false;
    // Brackets inside strings do not count, and a backslash skips the next character, so an
    // escaped quote does not end its string. The scan stops once the depth reaches 129.
    for (qsizetype i = 0; i < text.size() && depth <= MaxDepth; ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > MaxDepth;
}

} // namespace

// From "name, class_" the first call takes "name" and leaves ", class_"; the second skips the
// separator and gives "class". At least one name must be left.
std::string_view Detail::TakeName(std::string_view& names)
{
    names.remove_prefix(names.find_first_not_of(", "));
    std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    if (name.ends_with('_'))
        name.remove_suffix(1);
    return name;
}

namespace {

QString Where()
{
    const std::string_view member = Detail::readingMember;
    return member.empty() ? QString() : QString::fromUtf8(member.data(), qsizetype(member.size())) + ": ";
}

} // namespace

void Detail::ReportUnreadable(const Json& value, const char* wanted)
{
    // The type only: the value may be anything, a credential too.
    DebugEx::LogError(QString("JSON: %1%2 cannot be read as %3").arg(Where(), value.type_name(), wanted));
}

void Detail::ReportUnreadable(const Json::exception& error)
{
    DebugEx::LogError("JSON: " + Where() + error.what());
}

std::optional<Json> Parse(const QByteArray& utf8)
{
    if (IsNestedTooDeeply(utf8))
        return std::nullopt;
    Json value = Json::parse(utf8.cbegin(), utf8.cend(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::optional<Json> Parse(const QString& text)
{
    return Parse(text.toUtf8());
}

std::optional<Json> Parse(const char* utf8)
{
    return Parse(QByteArray(utf8));
}

QByteArray ToBytes(const Json& value)
{
    return Dump(value, -1);
}

QString ToText(const Json& value)
{
    return QString::fromUtf8(ToBytes(value));
}

QString ToIndentedText(const Json& value)
{
    return QString::fromUtf8(Dump(value, 2));
}

// Writes the shortest digits that give the same float back, then reads those digits as a double.
Json FromFloat(float value)
{
    std::array<char, 32> shortest{};
    const char* end = std::to_chars(shortest.data(), shortest.data() + shortest.size(), value).ptr;
    return QByteArray(shortest.data(), end - shortest.data()).toDouble();
}

// The lookup gives end() for a value that is not an object, so no type check is needed. The
// reference into the object lives no longer than the object's member.
const Json& Member(const Json& object, std::string_view name)
{
    const auto found = object.find(name);
    return found != object.end() ? *found : Null();
}

const Json& Element(const Json& array, std::size_t index)
{
    return array.is_array() && index < array.size() ? array[index] : Null();
}

std::optional<qint64> AsInteger(const Json& value)
{
    constexpr qint64 Largest = std::numeric_limits<qint64>::max();
    // Unsigned numbers also count as integers below, where one above the qint64 range would wrap
    // to a negative value.
    if (value.is_number_unsigned() && value.get<quint64>() > static_cast<quint64>(Largest))
        return std::nullopt;
    if (value.is_number_integer())
        return value.get<qint64>();
    // Whole numbers in texts are tried first as integers, because a double loses digits above
    // 2^53.
    if (value.is_string()) {
        if (const auto whole = Numbers::ParseLong(value.get<QString>()))
            return whole;
    }
    const auto number = AsNumber(value);
    // As a double, the limit rounds up to 2^63, which no longer fits, hence the strict comparison.
    // Its negated form also turns NaN away.
    if (!number || !(std::abs(*number) < static_cast<double>(Largest)))
        return std::nullopt;
    return static_cast<qint64>(Numbers::Round(*number));
}

std::optional<double> AsNumber(const Json& value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_boolean())
        return value.get<bool>() ? 1.0 : 0.0;
    return value.is_string() ? Numbers::ParseDouble(value.get<QString>()) : std::nullopt;
}

std::optional<bool> AsBool(const Json& value)
{
    if (value.is_string()) {
        const QString text = value.get<QString>().trimmed().toLower();
        if (text == u"true" || text == u"false")
            return text == u"true";
    }
    // Everything else counts by its number, so 2 is true and 0 is false.
    const auto number = AsNumber(value);
    return number ? std::optional(*number != 0.0) : std::nullopt;
}

std::optional<QString> AsString(const Json& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    // The JSON spelling becomes the text: 12 gives "12" and true gives "true".
    if (value.is_number() || value.is_boolean())
        return ToText(value);
    return std::nullopt;
}

std::optional<QDateTime> AsDateTime(const Json& value)
{
    if (!value.is_string())
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(value.get<QString>(), Qt::ISODateWithMs);
    return time.isValid() ? std::optional(time) : std::nullopt;
}

} // namespace JsonEx
