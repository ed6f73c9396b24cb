#pragma once

#include <QString>

namespace FileName {

/// Makes one file or folder name, valid on every platform, of a text from a user or a server. Ordinary names stay as
/// they are; separators, dot segments and the like become "%2F" and so on. Different texts give different names.
QString Escape(const QString& text);

} // namespace FileName
