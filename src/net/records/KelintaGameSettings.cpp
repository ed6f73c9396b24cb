#include "net/records/KelintaGameSettings.h"

#include "engine/core/Time.h"
#include "foundation/log/DebugEx.h"

namespace Api::Types {

namespace {

struct Renaming
{
    GameType oldType;
    GameType newType;
};

constexpr std::array<Renaming, 4> Renamings{{{GameType::PlusMinus, GameType::Dad},
                                             {GameType::Plus, GameType::Flash},
                                             {GameType::Minus, GameType::FlashMinus},
                                             {GameType::Multiply, GameType::Mult}}};

std::optional<QDateTime> ParseDate(const QString& text)
{
    QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    for (const char* format : {"MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy"}) {
        if (!time.isValid())
            time = QDateTime::fromString(text.trimmed(), format);
    }
    return time.isValid() ? std::optional(time.toLocalTime()) : std::nullopt;
}

} // namespace

Capacity KelintaGameSettings::GetCapacity() const
{
    return width > 0 && width <= static_cast<int>(Capacity::Five) ? static_cast<Capacity>(width) : Capacity::One;
}

GameType KelintaGameSettings::GetOldHomeworkType(GameType type)
{
    const auto found = std::ranges::find(Renamings, type, &Renaming::newType);
    return found != Renamings.end() ? found->oldType : type;
}

void KelintaGameSettings::SetOldGameType(GameType type)
{
    const auto found = std::ranges::find(Renamings, type, &Renaming::oldType);
    if (found != Renamings.end())
        game_type = ToString(found->newType);
}

std::optional<QDateTime> KelintaGameSettings::GetDate() const
{
    auto time = ParseDate(date);
    if (!time)
        DebugEx::LogWarning("A record has an unreadable date: " + date);
    return time;
}

QDate KelintaGameSettings::GetGetDayOnly() const
{
    return ParseDate(date).value_or(Time::Calendar()).date();
}

} // namespace Api::Types
