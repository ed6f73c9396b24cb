#pragma once

#include "net/records/Envelope.h"
#include "net/records/Homework.h"

namespace Api {

/// The pupil's open homework. Each assignment keeps the JSON that it was read from.
struct HomeworkList : ApiJson
{
    std::optional<std::vector<Homework>> results;
};

void from_json(const Json& json, HomeworkList& list);

} // namespace Api
