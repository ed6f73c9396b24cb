#include "standin/school/api/Router.h"

namespace Standin {
namespace {

Reply Alive(Backend&, const Request&)
{
    return Reply::Text("OK");
}

Reply SpeedTest(Backend&, const Request&)
{
    constexpr qsizetype Size = 256 << 10;
    return {.body = QByteArray(Size, 'o'), .contentType = "application/octet-stream"};
}

Reply CallersAddress(Backend&, const Request& request)
{
    return Reply::Text(request.peer.toUtf8() + '\n');
}

/// Takes logs from anyone: an error may well be that nobody could sign in.
Reply SaveErrorReport(Backend& backend, const Request& request)
{
    backend.database.Run("INSERT INTO error_reports VALUES (?, ?, ?)",
                         {request.Field("id_error"), backend.Now(), request.Field("text_error")});
    return Reply::Envelope("results", "ok");
}

} // namespace

void AddDiagnosticRoutes(Router& router)
{
    router.Add("GET", "status", Alive);
    router.Add("POST", "panel/error/save", SaveErrorReport);

    // These stand in for services out on the internet.
    router.Add("GET", "internet/online", Alive);
    router.Add("GET", "internet/speed", SpeedTest);
    router.Add("GET", "internet/ip", CallersAddress);
}

} // namespace Standin
