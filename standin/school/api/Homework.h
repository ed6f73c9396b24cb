#pragma once

namespace Standin {

struct Backend;

/// How many whole cycles of homework days the pupil has done here.
int FinishedCycles(Backend& backend, int user);

} // namespace Standin
