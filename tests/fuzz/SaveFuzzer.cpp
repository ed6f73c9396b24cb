#include "engine/platform/Settings.h"
#include "net/records/GameType.h"
#include "net/saves/GameTypesSaves.h"
#include "net/saves/SaveFile.h"
#include "net/saves/SaveManager.h"
#include "tests/fuzz/Quiet.h"

#include <cstdint>

namespace {

/// Everything that is read of a save once it is loaded.
void Load(const QString& text)
{
    SaveFile homework;
    if (homework.Load(text))
        homework.SaveDate();

    GameTypesSaves games;
    if (games.Load(text)) {
        for (int type = 0; type < GameTypeCount; ++type)
            games.GetStat(static_cast<GameType>(type));
        games.RemoveBefore(QDateTime::currentDateTimeUtc());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A .sav file as it is, and a .bin file through its cipher.
    Load(text);
    Load(SaveManager::Decrypt(text));

    // What is written is read back as it was; a leading byte order mark is dropped on reading, as other platforms
    // write one.
    const QString sealed = SaveManager::Encrypt(text);
    if (!text.startsWith(QChar(0xFEFF)) && SaveManager::Decrypt(sealed) != text)
        __builtin_trap();
    return 0;
}
