#pragma once

#include "foundation/json/Json.h"

/// A scene bundle's hash on each platform, which is its version in the cache.
struct PlatformHashes
{
    const QString& GetHash() const { return android; }

    QString android;
    QString ios;
    QString windows;
    QString osx;

    JSON_RECORD(PlatformHashes, android, ios, windows, osx)
};

/// Describes a scene that lies in the remote file store.
struct LevelConfig
{
    static std::optional<LevelConfig> LoadConfig(const QString& fullPath);
    bool SaveConfig(const QString& fullPath) const;
    /// An unknown build target stores nothing.
    void SetHashToHashes(const QString& hash, const QString& buildTarget);

    QString sceneName;
    QString bundleName;
    std::optional<PlatformHashes> hashes;

    JSON_RECORD(LevelConfig, sceneName, bundleName, hashes)
};
