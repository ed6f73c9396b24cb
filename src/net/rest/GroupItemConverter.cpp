/*
 * Turns JSON into group records, choosing the record type by the form of the title, and reads
 * lists element by element.
 */
#include "net/rest/GroupItemConverter.h"

#include "foundation/log/DebugEx.h"
#include "foundation/store/Group.h"

namespace Api {

std::shared_ptr<Quillon::Group> GroupItemConverter::Read(const Json& json)
{
    if (!json.contains("title")) {
        DebugEx::LogWarning("A group has no title: " + JsonEx::Get<QString>(json, "id"));
        return nullptr;
    }
    if (JsonEx::Member(json, "title").is_string())
        return JsonEx::As<std::shared_ptr<Quillon::GroupStrTitle>>(json).value_or(nullptr);
    // Any title that is not a string comes here.
    return JsonEx::As<std::shared_ptr<Quillon::GroupObjTitle>>(json).value_or(nullptr);
}

std::optional<GroupItemConverter::Groups> GroupItemConverter::ReadList(const Json& json)
{
    if (!json.is_array())
        return std::nullopt;
    Groups groups;
    for (const Json& element : json) {
        // An unreadable element costs only itself; the others keep their order.
        if (auto group = Read(element))
            groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace Api
