#pragma once

#include <QString>

#include <stdexcept>

namespace Api {

struct NotImplementedException : std::logic_error
{
    NotImplementedException() : std::logic_error("The method or operation is not implemented.") {}
};

/// Reserved for a pupil's side of the classroom socket, which the server does not offer yet.
struct StudentWSApi
{
    static void ConnectStudent(int /*id*/) { throw NotImplementedException(); }
    static void DisconnectStudent(int /*id*/) { throw NotImplementedException(); }
    static void SendAbacusInfo(const QString& /*data_eabacus*/) { throw NotImplementedException(); }
    static void SendStatInfo(const QString& /*stat*/) { throw NotImplementedException(); }
};

/// Reserved likewise for a teacher's commands.
struct TeacherWSApi
{
    static void ConnectTeacher(int /*id*/) { throw NotImplementedException(); }
    static void SendSeq(const QString& /*seq*/) { throw NotImplementedException(); }
    static void DisconnectTeacher(int /*id*/) { throw NotImplementedException(); }
};

} // namespace Api
