/*
 * Checks who is asking the bank and what the body holds, and carries out changes of balance. A
 * Teller is built at the start of a request and throws a Refusal in the bank's error format as
 * soon as something does not fit. Callers therefore need no checks of their own after Positive or
 * Book.
 */
#include "standin/school/bank/Teller.h"

namespace Standin {

// Members are set in the order of their declaration, so the token is checked before the body is
// parsed. Without a JSON content type the body stays null.
Teller::Teller(Backend& backend, const Request& request)
    : _backend(backend), _customer(Bearer(backend, request, Tokens::Purpose::Bank)),
      _body(request.headers.value("content-type").startsWith("application/json") ? ParseJson(request.body) : Json())
{}

int Teller::Bearer(const Backend& backend, const Request& request, Tokens::Purpose purpose)
{
    const auto [verdict, id] = backend.tokens.Check(purpose, request.Credential("Bearer"));
    if (verdict != Tokens::Verdict::Good)
        throw Refusal(Reply::BankError(401, "Unauthorized"));
    return id;
}

void Teller::Refuse(const QString& message)
{
    throw Refusal(Reply::BankError(400, message));
}

int Teller::Positive(const char* name) const
{
    const Json& value = Member(name);
    // The upper limit comes before the conversion to int, which would otherwise cut off a larger
    // number.
    if (!value.is_number_integer() || value < 1 || value > std::numeric_limits<int>::max())
        Refuse(QString("%1 must be a positive integer").arg(name));
    return value;
}

void Teller::Book(int customer, qint64 amount, const QString& kind, const QString& note)
{
    Database& database = _backend.database;
    // Check and change are one statement. With a balance of 10, an amount of -12 changes no row
    // and is refused, as is a customer who does not exist.
    if (!database.Run("UPDATE customers SET balance = balance + ?1 WHERE id = ?2 AND balance + ?1 >= 0",
                      {amount, customer}))
        Refuse("The balance is not correct");
    database.Run("INSERT INTO ledger (customer_id, date, kind, amount, note) VALUES (?, ?, ?, ?, ?)",
                 {customer, _backend.Now(), kind, amount, note});
}

} // namespace Standin
