#pragma once

#include "standin/school/store/Backend.h"
#include "standin/school/wire/Reply.h"
#include "standin/school/wire/Request.h"

#include <functional>
#include <vector>

namespace Standin {

/// Finds the handler of a request and runs it in one transaction.
class Router
{
public:
    using Handler = std::function<Reply(Backend&, const Request&)>;

    /// With the routes of every topic.
    Router();

    /// A path that ends in "*" stands for all that begin like it. The first route that fits is taken.
    void Add(const QString& method, const QString& path, Handler handler);

    Reply Handle(Backend& backend, const Request& request) const;

private:
    struct Route
    {
        QString method;
        QString path;
        Handler handler;

        bool Fits(const Request& request) const;
    };

    std::vector<Route> _routes;
};

// One file for each.
void AddSignInRoutes(Router& router);
void AddPupilRoutes(Router& router);
void AddSequenceRoutes(Router& router);
void AddHomeworkRoutes(Router& router);
void AddResultRoutes(Router& router);
void AddOlympiadRoutes(Router& router);
void AddCardRoutes(Router& router);
void AddGroupRoutes(Router& router);
void AddDiagnosticRoutes(Router& router);
void AddCustomerRoutes(Router& router);
void AddShopRoutes(Router& router);
void AddFileRoutes(Router& router);

} // namespace Standin
