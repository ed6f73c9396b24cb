/*
 * Translates topics between text codes, numeric ids and titles, all from one table of families.
 * Each row gives a prefix, a title key and a linear rule between level and id. Parsing matches the
 * prefix and reads the rest as the level; the id lookup finds the row whose range holds the id and
 * solves the rule for the level. The methods on a finished topic go the other way, through a
 * search by family type.
 */
#include "net/topics/TopicCode.h"

#include "foundation/language/Lang.h"
#include "foundation/log/DebugEx.h"

namespace {

struct Family
{
    ThemeType type;
    const char* prefix;
    const char* nameKey;
    // id = origin + direction * level, for the ids from firstId to lastId.
    int origin;
    // Either 1 or -1 where there are ids, so multiplying by it also undoes it. Zero for
    // multiplication, which has no linear rule.
    int direction;
    int firstId;
    // Inclusive. A last id below the first makes an empty range, so `FromId` never picks that row.
    int lastId;
};

// "FB" has to be tried before "F".
constexpr std::array<Family, 5> Families{{{ThemeType::BroFriend, "FB", "topicLevel4", 15, 1, 21, 24},
                                          {ThemeType::Simple, "S", "topicLevel1", -2, 1, 0, 7},
                                          {ThemeType::Friend, "F", "topicLevel3", 21, -1, 12, 20},
                                          {ThemeType::Bro, "B", "topicLevel2", 12, -1, 8, 11},
                                          {ThemeType::Mult, "M", "MiniGameName4", 0, 0, 0, -1}}};

Family Find(ThemeType type)
{
    const auto found = std::ranges::find(Families, type, &Family::type);
    // An unlisted type gets empty texts and an empty id range, so `ToString` yields the level
    // alone.
    return found != Families.end() ? *found : Family{type, "", "", 0, 0, 0, -1};
}

} // namespace

std::optional<TopicCode> TopicCode::Parse(const QString& code)
{
    for (const Family& family : Families) {
        const QLatin1String prefix(family.prefix);
        if (!code.startsWith(prefix))
            continue;
        bool isNumber = false;
        // "FB6" leaves "6". An empty rest or one beyond the range of a short fails too.
        const int level = code.mid(prefix.size()).toShort(&isNumber);
        if (isNumber)
            return TopicCode{family.type, level};
        DebugEx::LogWarning("A topic has an unreadable level: " + code);
        // A matched prefix settles the family. Going on would let "FBx" match "F" as well and be
        // logged twice.
        break;
    }
    return std::nullopt;
}

std::optional<TopicCode> TopicCode::FromId(int topicId)
{
    for (const Family& family : Families) {
        // Id 12 falls in the "F" row: (12 - 21) * -1 = 9, hence F9. Id 21 gives 21 - 15 = 6, hence
        // FB6.
        if (topicId >= family.firstId && topicId <= family.lastId)
            return TopicCode{family.type, (topicId - family.origin) * family.direction};
    }
    return std::nullopt;
}

int TopicCode::Id() const
{
    const Family rule = Find(family);
    return rule.origin + rule.direction * level;
}

QString TopicCode::ToString() const
{
    return Find(family).prefix + QString::number(level);
}

QString TopicCode::Title() const
{
    return Lang::Text(Find(family).nameKey) + u' ' + QString::number(level);
}
