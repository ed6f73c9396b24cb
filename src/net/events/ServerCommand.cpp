/*
 * Writes the question for one device, its `mac`, as JSON text.
 */
#include "net/events/ServerCommand.h"

QString ServerCommand::ToJson() const
{
    return JsonEx::ToText({{"cmd", "status"}, {"mac", mac}});
}
