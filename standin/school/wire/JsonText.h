#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

namespace Standin {

using Json = nlohmann::ordered_json;

/// A discarded value when the text is not JSON.
Json ParseJson(const QByteArray& text);
QByteArray JsonText(const Json& value);

/// Empty for anything but a string.
QString TextOf(const Json& value);

/// Null when `object` is not an object or lacks the member.
const Json& MemberOf(const Json& object, const char* name);

} // namespace Standin
