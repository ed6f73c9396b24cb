/*
 * Finds an event by its position in a list of names and, failing that, reads the text as a number.
 */
#include "net/events/WSApiEvent.h"

#include "foundation/text/Numbers.h"

#include <QStringList>

Api::WSApiEvent Api::ParseWSApiEvent(const QString& text)
{
    // A name's position is its enum value, so both lists must keep the same order.
    static const QStringList Names{"none",
                                   "result",
                                   "connect_student",
                                   "disconnect_student",
                                   "status_eabacus",
                                   "statistic_student",
                                   "connect_teacher",
                                   "sequance",
                                   "disconnect_teacher",
                                   "info_group_student",
                                   "info_lesson",
                                   "start_lesson_response"};
    // "sequance" gives 7 by position, and "7" gives it through ParseInt.
    const auto index = static_cast<int>(Names.indexOf(text));
    return static_cast<WSApiEvent>(index >= 0 ? index : Numbers::ParseInt(text).value_or(0));
}
