/*
 * Works out which bead techniques a calculation on the abacus needs, and names them by topic
 * numbers and codes. MovesOf splits a number into moves on single rods, and TopicOfMove classifies
 * each of them. The topics run in one sequence: S2 to S9 are 0 to 7, B4 to B1 are 8 to 11, F9 to
 * F1 are 12 to 20, and FB6 follows at 21. CodeOfTopic and the small functions at the top share
 * these offsets and must change together.
 */
#include "standin/school/exercises/BeadRules.h"

#include <algorithm>
#include <cstdlib>

namespace Standin::BeadRules {
namespace {

int Simple(int n)
{
    // Both 1 and 2 give topic 0.
    return std::max(0, n - 2);
}

int Brother(int n)
{
    return 12 - n;
}

int Friend(int n)
{
    return 21 - n;
}

int FriendWithBrother(int n)
{
    return 15 + n;
}

/// Whether a change that stays on the rod needs the five complement: there are too few lower beads to move.
bool NeedsBrother(int digit, int change)
{
    // The remainder keeps the sign of the change: 3 + 4 gives 7 and 6 - 3 gives 1 - 3 = -2, so
    // both need the complement.
    const int lowerBeads = digit % 5 + change % 5;
    return lowerBeads < 0 || lowerBeads > 4;
}

} // namespace

int TopicOfMove(int digit, int change)
{
    const int size = std::abs(change);
    const int result = digit + change;
    if (result < 0 || result > 9) {
        // Past the rod's range, ten is carried and the rod moves the other way. For 7 + 6 that is
        // -4, which itself needs the five complement, so the topic is 21. For 8 + 4 it is -6,
        // which does not, so it is 17.
        const int complement = change > 0 ? change - 10 : change + 10;
        return NeedsBrother(digit, complement) ? FriendWithBrother(size) : Friend(size);
    }
    if (NeedsBrother(digit, change))
        return Brother(size);
    // Small additions are taught by the number they reach, and with the upper bead only once five is known.
    return Simple(change > 0 && change < 5 ? std::min(result, 5) : size);
}

// Works from the highest place down. For 58 + 7 the units make a move of 7 on digit 8, filed under
// digits, and the carry makes a move of 1 on digit 5, filed under carries. The total must not fall
// below 0, or a borrow would find no rod to end on.
Moves MovesOf(qint64 total, qint64 number)
{
    const int sign = number < 0 ? -1 : 1;
    const qint64 size = std::abs(number);
    qint64 highestPlace = 1;
    while (highestPlace * 10 <= size)
        highestPlace *= 10;

    Moves moves;
    for (qint64 place = highestPlace; place > 0; place /= 10) {
        const int ownChange = sign * static_cast<int>(size / place % 10);
        int change = ownChange;
        for (qint64 rod = place; change != 0; rod *= 10) {
            const int digit = static_cast<int>(total / rod % 10);
            (rod == place ? moves.digits : moves.carries).set(TopicOfMove(digit, change));
            // A carry or borrow is always 1 and goes on while rods overflow, as in 99 + 1.
            change = digit + change < 0 || digit + change > 9 ? sign : 0;
        }
        total += ownChange * place;
    }
    return moves;
}

QString CodeOfTopic(int topic)
{
    if (topic <= Simple(9))
        return QString("S%1").arg(topic + 2);
    if (topic <= Brother(1))
        return QString("B%1").arg(12 - topic);
    if (topic <= Friend(1))
        return QString("F%1").arg(21 - topic);
    return QString("FB%1").arg(topic - 15);
}

std::optional<int> TopicOfCode(const QString& code)
{
    // "S1" shares topic 0 with "S2". CodeOfTopic gives only "S2" for it, so the search below would
    // miss it.
    if (code == "S1")
        return Simple(1);
    if (code.startsWith('M'))
        return TopicCount - 1;
    for (int topic = 0; topic < TopicCount; ++topic) {
        if (CodeOfTopic(topic) == code)
            return topic;
    }
    return std::nullopt;
}

} // namespace Standin::BeadRules
