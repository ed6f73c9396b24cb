#pragma once

/// The numbers are stored in the preferences and sent to the servers.
enum class SystemLanguage {
    Belarusian = 3,
    Czech = 7,
    English = 10,
    Estonian = 11,
    German = 15,
    Italian = 21,
    Polish = 27,
    Romanian = 29,
    Russian = 30,
    Ukrainian = 38,
    Unknown = 42,
};
