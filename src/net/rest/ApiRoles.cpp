/*
 * Puts both questions to whichever session is registered at the moment of the call.
 */
#include "net/rest/ApiRoles.h"

#include "engine/core/Singleton.h"

bool Api::IsNewApi()
{
    const auto* session = Singleton<IApiSession>::I();
    return session && session->UsesNewApi();
}

bool Api::IsOffline()
{
    const auto* session = Singleton<IApiSession>::I();
    return session && session->IsOffline();
}
