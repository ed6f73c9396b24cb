/*
 * Asks the registered user on each call, so no id is cached here.
 */
#include "foundation/ICurrentUser.h"

#include "engine/core/Singleton.h"

int ICurrentUser::Id()
{
    const auto* user = Singleton<ICurrentUser>::I();
    return user ? user->GetUserId() : 0;
}
