#pragma once

#include <QString>

namespace Utils::Tests {

/// Emulates a state for its first reads in test mode. Afterwards, and outside test mode, it gives the opposite.
class BoolTest
{
public:
    BoolTest(QString name, bool value, int count) : _name(std::move(name)), _value(value), _targetCount(count) {}

    bool Value();
    explicit operator bool() { return Value(); }

private:
    QString _name;
    bool _value;
    int _targetCount;
    bool _changed = false;
    int _getCount = 0;
};

/// In test mode, true once in `randomLevel` reads on average. Otherwise its default.
class RandomBoolTest
{
public:
    RandomBoolTest(QString name, bool defaultValue, int randomLevel)
        : _name(std::move(name)), _defaultValue(defaultValue), _randomLevel(randomLevel)
    {}

    bool RandomValue() const;
    explicit operator bool() const { return RandomValue(); }

private:
    QString _name;
    bool _defaultValue;
    int _randomLevel;
};

/// The faults that the device link can emulate.
class FakeData
{
public:
    static bool EmulateStatusError() { return LinkFaults && _emulateStatusError; }
    static bool EmulateTimeoutError() { return LinkFaults && _emulateTimeoutError; }
    static bool EmulateCrcError() { return LinkFaults && _emulateCrcError; }

    static inline BoolTest OwnedByOther{"OwnedByOther", true, 1};
    static inline BoolTest IgnoreFistScan{"IgnoreFistScan", true, 1};
    static inline BoolTest EmulateWifiSendError{"EmulateWifiSendError", true, 3};

private:
    /// For a developer to flip.
    static constexpr bool LinkFaults = false;

    static inline BoolTest _emulateStatusError{"EmulateStatusError", true, 1};
    static inline RandomBoolTest _emulateTimeoutError{"EmulateTimeoutError", false, 10};
    static inline RandomBoolTest _emulateCrcError{"EmulateCrcError", false, 10};
};

} // namespace Utils::Tests

using Utils::Tests::FakeData;
