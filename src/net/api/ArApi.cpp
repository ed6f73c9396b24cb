#include "net/api/ArApi.h"

#include "net/rest/ApiHelper.h"

void Api::ArApi::GetAccess(Reply<AccessStatus> callback)
{
    ApiHelper::Get("panel/ar/access", std::move(callback));
}
