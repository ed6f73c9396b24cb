#include "net/records/HomeworkList.h"

void Api::from_json(const Json& json, HomeworkList& list)
{
    const Json& results = JsonEx::Member(json, "results");
    if (!results.is_array())
        return;

    list.results.emplace();
    for (const Json& element : results) {
        if (element.is_object())
            list.results->emplace_back(element.get<Homework>()).json = element;
    }
}
