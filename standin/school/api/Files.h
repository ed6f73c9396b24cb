#pragma once

#include "standin/school/wire/Reply.h"
#include "standin/school/wire/Request.h"

namespace Standin {

/// The file at `path` under files/. Refuses one that is missing, and a path that leads out of the folder.
Reply StaticFile(const Request& request, const QString& path);

} // namespace Standin
