#pragma once

#include <QString>

namespace Api {

/// The new server's list of errors.
class ErrorApi
{
public:
    static constexpr const char* SavePath = "panel/error/save";

    /// Files a log under the id that an error reply named.
    static void Save(const QString& id_error, const QString& text_error);
};

} // namespace Api

using Api::ErrorApi;
