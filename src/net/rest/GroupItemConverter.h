#pragma once

#include "foundation/json/Json.h"

namespace Quillon {
struct Group;
}

namespace Api {

/// Reads a teacher's groups, whose titles come either as a text or as one text for each language.
struct GroupItemConverter
{
    using Groups = std::vector<std::shared_ptr<Quillon::Group>>;

    /// Null, and logged, for a group without a title.
    static std::shared_ptr<Quillon::Group> Read(const Json& json);
    /// Leaves out the groups that cannot be read; empty when `json` is no array.
    static std::optional<Groups> ReadList(const Json& json);
};

} // namespace Api
