#pragma once

namespace Api {

/// What a socket serves. It names and numbers the socket in the logs.
enum class WsTarget { None = 0, Api = 1, Ekelinta = 2, Scanner = 3, ServerWSApi = 4 };

} // namespace Api

using Api::WsTarget;
