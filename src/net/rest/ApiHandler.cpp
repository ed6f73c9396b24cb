#include "net/rest/ApiHandler.h"

#include "net/api/ErrorApi.h"
#include "net/rest/ApiHelper.h"

namespace Api {

QString ApiHandler::GetServerUrl() const
{
    return ApiHelper::serverUrl();
}

QString ApiHandler::GetBankUrl() const
{
    return ApiHelper::bankUrl();
}

void ApiHandler::UploadLog(const QString& id_error, const QString& text)
{
    ErrorApi::Save(id_error, text);
}

void ApiHandler::SetQuitting()
{
    ApiHelper::quitting = true;
}

} // namespace Api
