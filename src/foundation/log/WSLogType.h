#pragma once

/// The kinds of line in the device traffic log, in rising severity.
enum class WSLogType { Normal = 0, Send = 1, Received = 2, Warning = 3, Error = 4 };
