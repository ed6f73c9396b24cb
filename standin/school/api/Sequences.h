#pragma once

#include "standin/school/exercises/Exercise.h"

namespace Standin {

struct Request;

/// The topics of a field such as {"data":[0,1,1]}, whose flags begin at the game's lowest topic.
BeadRules::Topics FlaggedTopics(const Request& request, const QString& field, Exercise::Game game);

/// "+5" or "-3".
std::string SignedText(int number);

} // namespace Standin
