/*
 * Decides what an emulated state reports on each read and logs departures from the normal answer.
 * Both kinds of switch check test mode first, so outside it nothing is counted, drawn or logged.
 */
#include "net/testing/FakeData.h"

#include "engine/core/Random.h"
#include "foundation/images/Colors.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/StringEx.h"
#include "net/testing/TestHelper.h"

namespace Utils::Tests {
namespace {

void LogState(const QString& prefix, bool state, const QColor& color)
{
    DebugEx::Log(StringEx::AddColorTag(prefix + (state ? "True" : "False"), color));
}

} // namespace

// With a target count of 3, the first three reads in test mode give the set value; the fourth logs
// the change, once, and gives the opposite from then on.
bool BoolTest::Value()
{
    if (!TestHelper::IsTestMode())
        return !_value;
    if (_getCount < _targetCount) {
        ++_getCount;
        return _value;
    }
    if (!std::exchange(_changed, true))
        LogState(_name + " changed to: ", !_value, Colors::SaddleBrown);
    return !_value;
}

bool RandomBoolTest::RandomValue() const
{
    if (!TestHelper::IsTestMode())
        return _defaultValue;
    const bool result = Random::Range(0, _randomLevel) == 0;
    if (result != _defaultValue)
        LogState(_name + ": ", result, Colors::Red);
    return result;
}

} // namespace Utils::Tests
