#include "net/saves/SaveFile.h"

namespace Saves {

void SaveFile::Read(const Json& json)
{
    JsonEx::Read(json, "last_homework_id", last_homework_id);
    JsonEx::Read(json, "last_homework_timer", last_homework_timer);
    JsonEx::Read(json, "last_homework_result", last_homework_result);
    JsonEx::Read(json, "dateOnline", dateOnline);
}

void SaveFile::Write(Json& json) const
{
    json["last_homework_id"] = last_homework_id;
    json["last_homework_timer"] = JsonEx::FromFloat(last_homework_timer);
    json["last_homework_result"] = last_homework_result;
    json["dateOnline"] = dateOnline;
}

} // namespace Saves
