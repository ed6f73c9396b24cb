#pragma once

#include "engine/core/Callback.h"

#include <optional>

namespace Api {

/// Receives the record that a server answered with, or nothing on failure. Not called when the reply is dropped.
template <class T>
using Reply = Callback<std::optional<T>>;

} // namespace Api
