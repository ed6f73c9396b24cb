/*
 * Keeps the chosen digit count and multiplier in the secure preferences and tests examples against
 * them.
 */
#include "exercises/schoolroom/SchoolSettings.h"

#include "foundation/prefs/SecurePlayerPrefs.h"

namespace {

// Saved choices are found by these keys, so renaming one brings back the default.
constexpr const char* DigitsKey = "AR_PlusAndMinus";
constexpr const char* MultiplierKey = "AR_Multiple";

} // namespace

int SchoolSettings::PlusAndMinus()
{
    return SecurePlayerPrefs::GetInt(DigitsKey, 1);
}

void SchoolSettings::SetPlusAndMinus(int digits)
{
    SecurePlayerPrefs::SetInt(DigitsKey, digits);
}

int SchoolSettings::Multiply()
{
    return SecurePlayerPrefs::GetInt(MultiplierKey, 2);
}

void SchoolSettings::SetMultiply(int multiplier)
{
    SecurePlayerPrefs::SetInt(MultiplierKey, multiplier);
}

// The longer number decides: 7 and 12 count as two digits. Multiplication compares only the right
// factor.
bool SchoolSettings::CheckSetting(int leftNumber, int rightNumber, GameType gameType)
{
    if (gameType == GameType::Multiply)
        return rightNumber == Multiply();
    return std::max(QString::number(leftNumber).size(), QString::number(rightNumber).size()) == PlusAndMinus();
}
