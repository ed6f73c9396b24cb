#pragma once

#include <QString>

#include <optional>

/// The families of bead technique.
enum class ThemeType { None = 0, Simple = 1, Bro = 2, Friend = 3, BroFriend = 4, Mult = 5 };

/// A topic as the new server names it: a family and a level, such as "FB6".
struct TopicCode
{
    /// Empty for an unknown family or an unreadable level.
    static std::optional<TopicCode> Parse(const QString& code);
    /// From the old server's ids 0 (S2) to 24 (FB9); empty for any other.
    static std::optional<TopicCode> FromId(int topicId);

    /// The reverse of `FromId`. Not for multiplication, whose ids follow the order of teaching.
    int Id() const;
    QString ToString() const;
    /// The family's name in the current language, and the level.
    QString Title() const;

    ThemeType family = ThemeType::None;
    int level = 0;
};
