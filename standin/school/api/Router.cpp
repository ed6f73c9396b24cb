/*
 * Keeps the table of routes and sends each request to the handler that fits it. The constructor
 * lets every topic add its routes in a fixed order, and Handle searches them in that order.
 * Whatever a handler throws as a Refusal or a standard exception ends here as a reply.
 */
#include "standin/school/api/Router.h"

#include <algorithm>

namespace Standin {

Router::Router()
{
    // The files come last: they take every GET that is left.
    for (const auto add :
         {AddSignInRoutes, AddPupilRoutes, AddSequenceRoutes, AddHomeworkRoutes, AddResultRoutes, AddOlympiadRoutes,
          AddCardRoutes, AddGroupRoutes, AddDiagnosticRoutes, AddCustomerRoutes, AddShopRoutes, AddFileRoutes})
        add(*this);
}

void Router::Add(const QString& method, const QString& path, Handler handler)
{
    _routes.push_back({method, path, std::move(handler)});
}

bool Router::Route::Fits(const Request& request) const
{
    return request.method == method &&
           (path.endsWith('*') ? request.path.startsWith(path.chopped(1)) : request.path == path);
}

Reply Router::Handle(Backend& backend, const Request& request) const
{
    const auto route = std::ranges::find_if(_routes, [&](const Route& each) { return each.Fits(request); });
    if (route == _routes.end())
        return Reply::Error(404, "Not found");

    try {
        Reply reply;
        // The catches stand outside the transaction, so an exception passes through Transaction
        // before it becomes a reply. Handlers that write first and check afterwards depend on
        // this.
        backend.database.Transaction([&] { reply = route->handler(backend, request); });
        return reply;
    } catch (const Refusal& refusal) {
        return refusal.reply;
    } catch (const std::exception& error) {
        qWarning("The stand-in school failed at %s: %s", qPrintable(request.path), error.what());
        return Reply::Error(500, "Internal server error");
    }
}

} // namespace Standin
