#pragma once

#include <QByteArray>

#include <stdexcept>

#include "engine/world/gltf/ModelData.h"

/// Reads a binary glTF 2.0 file. The bytes may come from a server: nothing outside them is opened, every index and
/// range is checked, and what they may unpack to is limited.
namespace GlbReader {

struct Error : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// Throws `Error` for a file that is damaged, refers to other files or is too large.
ModelData::Model Read(const QByteArray& bytes);

} // namespace GlbReader
