#pragma once

#include "net/exercise/GameSequence.h"

namespace Api {

/// Made-up homework, for running the school room without a server.
struct HomeworkApiTest
{
    /// Makes it the current homework.
    static void InitTest();
    /// 1 + 1.
    static GameSequence GetTestSeq() { return {{1, 1}, 1000}; }
};

} // namespace Api

using Api::HomeworkApiTest;
