#pragma once

namespace Standin {

struct Backend;

/// How many ladders the pupil has led here at the end of a day.
int OlympiadWins(Backend& backend, int user);

} // namespace Standin
