#include "foundation/ICurrentUser.h"

#include "foundation/Host.h"

int ICurrentUser::Id()
{
    const auto* user = Host::Find<ICurrentUser>();
    return user ? user->GetUserId() : 0;
}
