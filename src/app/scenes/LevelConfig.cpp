#include "app/scenes/LevelConfig.h"

#include "foundation/files/AtomicFile.h"

std::optional<LevelConfig> LevelConfig::LoadConfig(const QString& fullPath)
{
    return JsonEx::ParseAs<LevelConfig>(AtomicFile::Read(fullPath).value_or(QByteArray()));
}

bool LevelConfig::SaveConfig(const QString& fullPath) const
{
    return AtomicFile::Write(fullPath, JsonEx::ToIndentedText(JsonEx::From(*this)).toUtf8());
}

void LevelConfig::SetHashToHashes(const QString& hash, const QString& buildTarget)
{
    PlatformHashes& all = hashes ? *hashes : hashes.emplace();
    if (buildTarget == "Android")
        all.android = hash;
    else if (buildTarget == "StandaloneWindows64")
        all.windows = hash;
    else if (buildTarget == "iOS")
        all.ios = hash;
    else if (buildTarget == "StandaloneOSX")
        all.osx = hash;
}
