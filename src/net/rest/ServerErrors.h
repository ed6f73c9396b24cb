#pragma once

#include <QString>

/// The fixed error texts with which the school's servers ask the application to do something.
namespace Api::ServerErrors {

inline constexpr const char* OutdatedToken = "Token is outdated";

enum class Handling { Unknown, DeliverNothing, DeliverBody };

/// Does what the text asks for, and says what the request's caller is to get. `OutdatedToken` is not among them.
Handling Handle(const QString& error);

} // namespace Api::ServerErrors
