#pragma once

#include "exercises/schoolroom/NewRoomController.h"

namespace School {

/// Reserved for homework that the electronic abacus plays by itself. For now the room's runner does that too.
struct EKelintaHomework
{
    static NewRoomController* nrController() { return NewRoomController::I(); }
    static Routine ReadySteadyGo(GameSequence /*newSequence*/) { co_return; }
};

} // namespace School
