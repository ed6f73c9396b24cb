/*
 * Numbers the HTTP verbs and lifts the enum into the global namespace.
 */
#pragma once

namespace Api {

enum class HttpMethods { POST = 0, GET = 1, DELETE = 2, PUT = 3 };

} // namespace Api

using Api::HttpMethods;
