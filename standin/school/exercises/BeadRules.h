#pragma once

#include <QString>

#include <bitset>
#include <optional>

/// The school's topics, worked out from how beads move. They are numbered in teaching order: 0 to 7 are the simple
/// topics S2 to S9, 8 to 11 the brothers B4 to B1, 12 to 20 the friends F9 to F1, and 21 to 24 FB6 to FB9.
namespace Standin::BeadRules {

constexpr int TopicCount = 25;
constexpr int FirstFriendTopic = 12;

using Topics = std::bitset<TopicCount>;

/// The topic that teaches changing a rod that shows `digit` by `change`, from -9 to 9 and not 0.
int TopicOfMove(int digit, int change);

/// What adding a signed number to a total takes, working from the left.
struct Moves
{
    /// The topics of the number's own digits.
    Topics digits;
    /// The topics of the ones that are carried or borrowed.
    Topics carries;
};

/// The sum must not be negative.
Moves MovesOf(qint64 total, qint64 number);

/// The number of a code such as "B3". Multiplication ("M7") comes after all of them, so it reads as the last.
std::optional<int> TopicOfCode(const QString& code);
QString CodeOfTopic(int topic);

} // namespace Standin::BeadRules
