#pragma once

#include <QString>

namespace Api {

/// The classroom server's events. Their names travel on the wire.
enum class WSApiEvent {
    none = 0,
    result = 1,
    connect_student = 2,
    disconnect_student = 3,
    status_eabacus = 4,
    statistic_student = 5,
    connect_teacher = 6,
    sequance = 7,
    disconnect_teacher = 8,
    info_group_student = 9,
    info_lesson = 10,
    start_lesson_response = 11,
};

/// By exact name, or by number, which need not be a member's; `none` for any other text.
WSApiEvent ParseWSApiEvent(const QString& text);

} // namespace Api

using Api::WSApiEvent;
