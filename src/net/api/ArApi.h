#pragma once

#include "net/records/AccessStatus.h"
#include "net/rest/Reply.h"

namespace Api {

/// Whether the AR room is open to the signed-in pupil.
class ArApi
{
public:
    static void GetAccess(Reply<AccessStatus> callback);
};

} // namespace Api

using Api::ArApi;
