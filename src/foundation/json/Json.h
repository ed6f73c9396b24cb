#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Keeps member order, which the servers rely on. Beware: `Json j{x}` makes an array; write `Json j = x`.
using Json = nlohmann::ordered_json;

/// Reading and writing JSON without exceptions. A record takes part by listing its members in `JSON_RECORD`, or, when
/// it needs more than that, through `from_json` and `to_json` functions made of `JsonEx::Read` and `JsonEx::From`.
namespace JsonEx {

/// Empty when the text is not JSON, or is nested deeply enough to endanger the stack.
std::optional<Json> Parse(const QByteArray& utf8);
std::optional<Json> Parse(const QString& text);
std::optional<Json> Parse(const char* utf8);

QByteArray ToBytes(const Json& value);
QString ToText(const Json& value);
QString ToIndentedText(const Json& value);

/// Writes 0.7f as 0.7; assigning the float itself would write 0.699999988079071.
Json FromFloat(float value);

/// Null when `object` is not an object or lacks the member.
const Json& Member(const Json& object, std::string_view name);
/// Null when `array` is not an array or is too short.
const Json& Element(const Json& array, std::size_t index);

// Servers are loose about types: numbers come as texts, texts as numbers, truth values as 0 and 1.
std::optional<qint64> AsInteger(const Json& value);
std::optional<double> AsNumber(const Json& value);
std::optional<bool> AsBool(const Json& value);
std::optional<QString> AsString(const Json& value);
std::optional<QDateTime> AsDateTime(const Json& value);

namespace Detail {
template <class T, template <class...> class Template>
inline constexpr bool Is = false;
template <template <class...> class Template, class... Args>
inline constexpr bool Is<Template<Args...>, Template> = true;

template <class T>
concept ListedRecord = requires
{
    typename T::JsonRecord;
};

/// Types with a value that stands for null. Lists of them keep their positions, as table rows need.
template <class T>
concept HasBlank = std::same_as<T, QString> || std::same_as<T, Json> || Is<T, std::optional>;

/// Takes the first name off the stringified argument list of a macro.
std::string_view TakeName(std::string_view& names);

/// The member being read, named in the log of what cannot be read.
inline thread_local std::string_view readingMember;

/// Logs a value that is there but cannot be read as what is `wanted`; reading goes on without it.
void ReportUnreadable(const Json& value, const char* wanted);
void ReportUnreadable(const Json::exception& error);

template <class T>
std::optional<T> Checked(std::optional<T> read, const Json& value, const char* wanted)
{
    if (!read)
        ReportUnreadable(value, wanted);
    return read;
}
} // namespace Detail

/// The value as a number, truth value, enumeration (by number), QString, QDateTime (ISO 8601), Json or record, or as
/// a vector, QList, std::map, optional or shared_ptr of those. Empty for null and for what does not convert, which is
/// logged; lists and maps leave such elements out, except that a list of texts or optionals gets an empty one.
template <class T>
std::optional<T> As(const Json& value)
{
    if (value.is_null())
        return std::nullopt;

    if constexpr (std::is_same_v<T, Json>) {
        return std::optional<Json>(std::in_place, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return Detail::Checked(AsBool(value), value, "a truth value");
    } else if constexpr (std::is_same_v<T, QString>) {
        return Detail::Checked(AsString(value), value, "a text");
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        return Detail::Checked(AsDateTime(value), value, "a date");
    } else if constexpr (std::is_integral_v<T>) {
        const auto number = AsInteger(value);
        const bool fits = number && std::in_range<T>(*number);
        return Detail::Checked(fits ? std::optional<T>(static_cast<T>(*number)) : std::nullopt, value,
                               "a whole number in range");
    } else if constexpr (std::is_enum_v<T>) {
        const auto number = As<std::underlying_type_t<T>>(value);
        return number ? std::optional<T>(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto number = Detail::Checked(AsNumber(value), value, "a number");
        return number ? std::optional<T>(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (Detail::Is<T, std::optional>) {
        auto inner = As<typename T::value_type>(value);
        return inner ? std::optional<T>(std::in_place, std::move(inner)) : std::nullopt;
    } else if constexpr (Detail::Is<T, std::shared_ptr>) {
        auto inner = As<typename T::element_type>(value);
        return inner ? std::optional<T>(std::make_shared<typename T::element_type>(std::move(*inner))) : std::nullopt;
    } else if constexpr (Detail::Is<T, std::vector> || Detail::Is<T, QList>) {
        if (!value.is_array())
            return Detail::Checked<T>(std::nullopt, value, "a list");
        T items;
        for (const Json& element : value) {
            if (auto item = As<typename T::value_type>(element))
                items.push_back(std::move(*item));
            else if constexpr (Detail::HasBlank<typename T::value_type>)
                items.emplace_back();
        }
        return items;
    } else if constexpr (Detail::Is<T, std::map>) {
        if (!value.is_object())
            return Detail::Checked<T>(std::nullopt, value, "a map");
        T entries;
        for (auto member = value.begin(); member != value.end(); ++member) {
            auto key = As<typename T::key_type>(Json(member.key()));
            auto item = As<typename T::mapped_type>(member.value());
            if (key && item)
                entries.insert_or_assign(std::move(*key), std::move(*item));
        }
        return entries;
    } else {
        if (Detail::ListedRecord<T> && !value.is_object())
            return Detail::Checked<T>(std::nullopt, value, "a record");
        try {
            return value.get<T>();
        } catch (const Json::exception& error) {
            Detail::ReportUnreadable(error);
            return std::nullopt;
        }
    }
}

/// The member, or `fallback` when it is missing, null or of no use.
template <class T>
T Get(const Json& object, std::string_view name, T fallback = T())
{
    auto value = As<T>(Member(object, name));
    return value ? std::move(*value) : std::move(fallback);
}

/// Sets `target` from the member; leaves it alone and returns false when that is missing, null or of no use.
template <class T>
bool Read(const Json& object, std::string_view name, T& target)
{
    const std::string_view outer = std::exchange(Detail::readingMember, name);
    auto value = As<T>(Member(object, name));
    Detail::readingMember = outer;
    if (value)
        target = std::move(*value);
    return value.has_value();
}

/// `Parse` and `As` in one step.
template <class T, class Text>
std::optional<T> ParseAs(const Text& text)
{
    const auto json = Parse(text);
    return json ? As<T>(*json) : std::nullopt;
}

/// The reverse of `As`. Unlike plain assignment it keeps floats short, also inside lists, and writes maps as objects.
template <class T>
Json From(const T& value)
{
    if constexpr (std::is_same_v<T, float>) {
        return FromFloat(value);
    } else if constexpr (Detail::Is<T, std::optional> || Detail::Is<T, std::shared_ptr>) {
        return value ? From(*value) : Json();
    } else if constexpr (Detail::Is<T, std::vector> || Detail::Is<T, QList>) {
        Json array = Json::array();
        for (const auto& item : value)
            array.push_back(From<typename T::value_type>(item));
        return array;
    } else if constexpr (Detail::Is<T, std::map>) {
        Json object = Json::object();
        for (const auto& [key, item] : value)
            object[AsString(From(key)).value_or(QString()).toStdString()] = From(item);
        return object;
    } else {
        return Json(value);
    }
}

namespace Detail {
template <class... Members>
void ReadMembers(const Json& object, std::string_view names, Members&... members)
{
    (Read(object, TakeName(names), members), ...);
}

template <class... Members>
void WriteMembers(Json& object, std::string_view names, const Members&... members)
{
    if (!object.is_object())
        object = Json::object();
    ((object[std::string(TakeName(names))] = From(members)), ...);
}
} // namespace Detail

} // namespace JsonEx

/// Inside a record: its members that travel as JSON, under their own names and in this order. A member that is
/// missing or of no use keeps its default. A trailing underscore is not part of the name (`class_` is "class").
#define JSON_RECORD(Type, ...) JSON_RECORD_WITH_BASE(Type, , , __VA_ARGS__)

/// As `JSON_RECORD`; the members of `Base` follow the record's own.
#define JSON_DERIVED_RECORD(Type, Base, ...)                                                                           \
    JSON_RECORD_WITH_BASE(Type, from_json(source, static_cast<Base&>(record)),                                         \
                          to_json(target, static_cast<const Base&>(record)), __VA_ARGS__)

// The functions are templates so that only the files which convert a record pay for compiling them.
#define JSON_RECORD_WITH_BASE(Type, readBase, writeBase, ...)                                                          \
    using JsonRecord = Type;                                                                                           \
    template <class Source>                                                                                            \
    void ReadOwnMembers(const Source& jsonSource)                                                                      \
    {                                                                                                                  \
        JsonEx::Detail::ReadMembers(jsonSource, #__VA_ARGS__, __VA_ARGS__);                                            \
    }                                                                                                                  \
    template <class Target>                                                                                            \
    void WriteOwnMembers(Target& jsonTarget) const                                                                     \
    {                                                                                                                  \
        JsonEx::Detail::WriteMembers(jsonTarget, #__VA_ARGS__, __VA_ARGS__);                                           \
    }                                                                                                                  \
    template <std::same_as<Json> Source>                                                                               \
    friend void from_json(const Source& source, Type& record)                                                          \
    {                                                                                                                  \
        record.ReadOwnMembers(source);                                                                                 \
        readBase;                                                                                                      \
    }                                                                                                                  \
    template <std::same_as<Json> Target>                                                                               \
    friend void to_json(Target& target, const Type& record)                                                            \
    {                                                                                                                  \
        record.WriteOwnMembers(target);                                                                                \
        writeBase;                                                                                                     \
    }

namespace nlohmann {

/// A null QString is written as "", like an empty one; use std::optional<QString> where null must travel.
template <>
struct adl_serializer<QString>
{
    static void to_json(Json& json, const QString& text) { json = text.toStdString(); }
    static void from_json(const Json& json, QString& text) { text = JsonEx::AsString(json).value_or(QString()); }
};

template <>
struct adl_serializer<QDateTime>
{
    static void to_json(Json& json, const QDateTime& time)
    {
        json = time.isValid() ? Json(time.toString(Qt::ISODateWithMs)) : Json();
    }
    static void from_json(const Json& json, QDateTime& time) { time = JsonEx::AsDateTime(json).value_or(QDateTime()); }
};

template <class T>
struct adl_serializer<std::optional<T>>
{
    static void to_json(Json& json, const std::optional<T>& value) { json = JsonEx::From(value); }
    static void from_json(const Json& json, std::optional<T>& value) { value = JsonEx::As<T>(json); }
};

template <class T>
struct adl_serializer<std::shared_ptr<T>>
{
    static void to_json(Json& json, const std::shared_ptr<T>& value) { json = JsonEx::From(value); }
    static void from_json(const Json& json, std::shared_ptr<T>& value)
    {
        value = JsonEx::As<std::shared_ptr<T>>(json).value_or(nullptr);
    }
};

} // namespace nlohmann
