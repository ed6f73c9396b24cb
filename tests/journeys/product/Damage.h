#pragma once

// A reply, cut short, emptied and with each member's type changed in turn.

#include "engine/core/Callback.h"
#include "engine/core/Owner.h"
#include "foundation/json/Json.h"
#include "net/rest/Reply.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>
#include <span>

namespace Damage {

/// What one reply made of the callback: how often it ran, and what it was given, as JSON.
struct Outcome
{
    template <class T>
    static Json Show(const T& value)
    {
        return Json(value);
    }

    /// For callers that are given a record or nothing.
    template <class T>
    Api::Reply<T> Take()
    {
        blank = Show(T{});
        return {lifetime, [this](const std::optional<T>& value) { Record(value ? Show(*value) : Json()); }};
    }

    /// For the bank's payments, which are given a classified response. Only a result without an error is taken.
    template <class Response>
    Callback<Response> TakeResponse()
    {
        using Result = typename decltype(Response(Json()).result)::value_type;
        blank = Show(Result{});
        return {lifetime, [this](const Response& response) {
                    Record(response.result && !response.error ? Show(*response.result) : Json());
                }};
    }

    /// For callers that are always given a value; `blank` is what stands for none.
    template <class T>
    Callback<T> TakeValue(const T& none = T())
    {
        blank = Show(none);
        return {lifetime, [this](const T& value) { Record(Show(value)); }};
    }

    void Record(Json value)
    {
        ++calls;
        shown = std::move(value);
    }

    bool Delivered() const { return !shown.is_null() && shown != blank; }

    int calls = 0;
    Json shown;
    /// What an empty reply of the right shape reads as.
    Json blank;
    Lifetime lifetime;
};

/// Values of each JSON type. Those that no member of another type is read from stand first.
inline const Json Foreign[] = {nullptr, Json::object(), Json::array()};
inline const Json Loose[] = {"x~", 7.5, true};

inline bool SameType(const Json& a, const Json& b)
{
    return a.type() == b.type() || (a.is_number() && b.is_number());
}

/// Each member of an object, at any depth, as a JSON pointer; a list is represented by its first element.
inline void Members(const Json& value, const Json::json_pointer& at, std::vector<Json::json_pointer>& into)
{
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) {
            into.push_back(at / name);
            Members(member, at / name, into);
        }
    } else if (value.is_array() && !value.empty()) {
        Members(value.front(), at / 0, into);
    }
}

inline QByteArray Text(const Json& value)
{
    return JsonEx::ToBytes(value);
}

/// Gives `ask` the valid reply, and then each damaged one. `ask` answers with what the caller was given, or null when
/// it was given nothing of use. The valid reply must be taken; one cut short or emptied must not; a member of a foreign
/// type must read as if it were absent, unless it is `anyType`, which is read whatever its type; and a member of a
/// loose type must at least not break anything.
inline void Sweep(const char* validText, const std::string& anyType, const std::function<Json(const QByteArray&)>& ask)
{
    const Json valid = JsonEx::Parse(QByteArray(validText)).value();
    const QByteArray whole = Text(valid);
    ASSERT_FALSE(ask(whole).is_null()) << "the valid reply is taken";

    for (const qsizetype length : {qsizetype(1), whole.size() / 3, whole.size() / 2, whole.size() - 1}) {
        if (length > 0 && length < whole.size()) {
            EXPECT_TRUE(ask(whole.left(length)).is_null()) << whole.left(length).toStdString();
        }
    }
    for (const QByteArray empty : {"", "{}", "[]", "null", "\"\""})
        EXPECT_TRUE(ask(empty).is_null()) << empty.toStdString();

    std::vector<Json::json_pointer> members;
    Members(valid, Json::json_pointer(), members);
    for (const Json::json_pointer& member : members) {
        Json without = valid;
        without[member.parent_pointer()].erase(member.back());
        const Json absent = ask(Text(without));

        const Json& original = valid[member];
        for (const Json& other : Foreign) {
            if (SameType(original, other) || member.back() == anyType)
                continue;
            Json changed = valid;
            changed[member] = other;
            EXPECT_EQ(ask(Text(changed)), absent) << "a wrong type reads as absent: " << Text(changed).toStdString();
        }
        for (const Json& other : Loose) {
            Json changed = valid;
            changed[member] = other;
            if (!SameType(original, other))
                ask(Text(changed));
        }
    }
}

/// The texts that `Sweep` gives, without pairing them: the valid one cut short and emptied, and then with each member
/// left out, and given each type that it has not.
inline std::vector<QByteArray> Variants(const Json& valid)
{
    const QByteArray whole = Text(valid);
    std::vector<QByteArray> texts{"", "{}", "[]", "null", "\"\""};
    for (const qsizetype length : {qsizetype(1), whole.size() / 3, whole.size() / 2, whole.size() - 1}) {
        if (length > 0 && length < whole.size())
            texts.push_back(whole.left(length));
    }
    std::vector<Json::json_pointer> members;
    Members(valid, Json::json_pointer(), members);
    for (const Json::json_pointer& member : members) {
        Json without = valid;
        without[member.parent_pointer()].erase(member.back());
        texts.push_back(Text(without));
        for (const auto& others : {std::span(Foreign), std::span(Loose)}) {
            for (const Json& other : others) {
                Json changed = valid;
                changed[member] = other;
                if (!SameType(valid[member], other))
                    texts.push_back(Text(changed));
            }
        }
    }
    return texts;
}

} // namespace Damage
