#pragma once

#include <array>

/// The people of seed.json, by name, for tests.
namespace Standin::Demo {

struct Person
{
    const char* email;
    const char* password;
    int id;
    const char* name;
};

/// Topic S5, one digit; three homework sets a day; no AR access; not yet a customer of the bank.
inline constexpr Person Beginner{"mia@school.test", "little-beads", 101, "Mia Novak"};
/// Every game open; plus-and-minus, plus and multiplication homework; AR cards; a VIP with 500 coins.
inline constexpr Person Advanced{"leo@school.test", "quick-fingers", 102, "Leo Marin"};
/// The first profile of a shared account: topic B2; AR access but no cards; 150 coins.
inline constexpr Person Sister{"family@school.test", "two-of-us", 103, "Anna Keller"};
/// The second: topic F5; no homework; 15 coins.
inline constexpr Person Brother{"family@school.test", "two-of-us", 104, "Tom Keller"};
inline constexpr Person Blocked{"max@school.test", "closed-door", 105, "Max Weber"};
inline constexpr Person Graduate{"vera@school.test", "all-done", 106, "Vera Lind"};
/// Teaches the groups 11 and 12.
inline constexpr Person Teacher{"teacher@school.test", "chalk-board", 201, "Irene Sommer"};

inline constexpr std::array All{Beginner, Advanced, Sister, Brother, Blocked, Graduate, Teacher};

} // namespace Standin::Demo
