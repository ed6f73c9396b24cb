#pragma once

#include "standin/school/api/Router.h"

namespace Standin {

/// Serves one request of a signed-in customer of the bank. Whatever is wrong with it is refused in the bank's words.
class Teller
{
public:
    /// Refuses a request without a good bank token.
    Teller(Backend& backend, const Request& request);

    int Customer() const { return _customer; }

    /// A member of the JSON body.
    const Json& Member(const char* name) const { return MemberOf(_body, name); }
    /// One that must be a whole number above 0.
    int Positive(const char* name) const;

    /// Changes a balance and writes that down. No balance goes below 0.
    void Book(int customer, qint64 amount, const QString& kind, const QString& note = {});

    [[noreturn]] static void Refuse(const QString& message);
    /// The holder of the request's bearer token.
    static int Bearer(const Backend& backend, const Request& request, Tokens::Purpose purpose);

private:
    Backend& _backend;
    int _customer;
    Json _body;
};

} // namespace Standin
