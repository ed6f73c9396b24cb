#include "net/api/ErrorApi.h"

#include "net/rest/ApiHelper.h"

void Api::ErrorApi::Save(const QString& id_error, const QString& text_error)
{
    ApiHelper::Post<QString>(SavePath, {{"id_error", id_error}, {"text_error", text_error}}, {}, "results");
}
