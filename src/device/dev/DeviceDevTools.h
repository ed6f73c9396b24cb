#pragma once

#include "device/games/GameStep.h"
#include "engine/core/Component.h"

#include <cstdio>

// Aids for a developer. The components only hold what someone wants to try out; they do nothing by themselves.

/// The fields of a step frame.
class TestStepDev : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, testOfs, 10)
    SCENE_VALUE(int, testMode, 0)
    SCENE_VALUE(uint, testHash, 0)
    SCENE_VALUE(uint, tgtNumber, 99)
    SCENE_VALUE(int, timeOutMatch, 0)

public:
    std::vector<GameStep> steps;
};

class EKDev : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, macToSave, "XX-XX-XX-XX-XX-XX")
    SCENE_VALUE(QString, selectedAbacus, {})
    SCENE_VALUE(QString, raw, {})
    SCENE_VALUE(QString, password, {})
};

namespace TestApi {

/// Prints the message id of each message kind.
inline void t()
{
    for (int kind = 0; kind < 200; ++kind)
        std::printf("%x | (1 << 15) = %d\n", kind, kind | 1 << 15);
}

} // namespace TestApi
