#include "net/records/GameType.h"

#include "foundation/text/Numbers.h"

#include <QMetaEnum>

namespace GameTypes {

QString ToString(GameType type)
{
    const int value = static_cast<int>(type);
    const char* name = QMetaEnum::fromType<GameType>().valueToKey(value);
    return name ? QString::fromLatin1(name) : QString::number(value);
}

std::optional<GameType> ParseGameType(const QString& text)
{
    const std::optional<int> number = Numbers::ParseInt(text);
    for (int value = 0; value < GameTypeCount; ++value) {
        const auto type = static_cast<GameType>(value);
        if (number == value || text.trimmed().compare(ToString(type), Qt::CaseInsensitive) == 0)
            return type;
    }
    return std::nullopt;
}

} // namespace GameTypes
