#include "net/records/Profile.h"

namespace Api::Types {

Profile::Profile(const AuthUser& user)
    : first_name(user.name), role(user.role), role_id(user.role_id), status(user.status), hw_type(user.hw_type),
      notification(user.notification), authUser(user)
{
    token = user.token;
}

} // namespace Api::Types
