/*
 * Small helpers that read and write JSON without throwing on malformed text or missing members.
 */
#include "standin/school/wire/JsonText.h"

namespace Standin {

Json ParseJson(const QByteArray& text)
{
    return Json::parse(text.constData(), text.constData() + text.size(), nullptr, false);
}

QByteArray JsonText(const Json& value)
{
    // Invalid UTF-8 is replaced, where dump would throw by default.
    return QByteArray::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString TextOf(const Json& value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

const Json& MemberOf(const Json& object, const char* name)
{
    // Static, so that the reference returned stays valid. Otherwise it points into `object` and
    // lives no longer than that.
    static const Json absent;
    return object.contains(name) ? object.at(name) : absent;
}

} // namespace Standin
