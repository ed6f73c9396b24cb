/*
 * Opens bank accounts for users of the school and moves coins in, out and between them. CheckExist
 * and Register take the school's access token and answer with a bank token, which the other
 * handlers then require through Teller. A customer has the same id as the user, so no mapping
 * between the two is needed. Apart from the welcome coins, balances change here through
 * Teller::Book.
 */
#include "standin/school/bank/Teller.h"

namespace Standin {
namespace {

constexpr int WelcomeCoins = 20;

Json CustomerRecord(Backend& backend, int id)
{
    // The left join keeps a customer whose user has no account, and email_login is then null.
    return backend.database.Row(R"(
        SELECT customers.id, course_id, created, role_id, first_name, last_name, '' AS phone, email AS email_login,
               acc, customers.balance, isvip
        FROM customers JOIN users ON users.id = customers.id LEFT JOIN accounts ON accounts.id = account_id
        WHERE customers.id = ?)",
                                {id});
}

Reply SignIn(Backend& backend, int user)
{
    const Json customer = CustomerRecord(backend, user);
    // A user who is not yet a customer gets a null customer and an empty token instead of an
    // error.
    const QString token = customer.is_null() ? QString() : backend.tokens.Issue(Tokens::Purpose::Bank, user);
    return Reply::Bare({{"customer", customer}, {"jwt", token.toStdString()}});
}

Reply CheckExist(Backend& backend, const Request& request)
{
    return SignIn(backend, Teller::Bearer(backend, request, Tokens::Purpose::Access));
}

Reply Register(Backend& backend, const Request& request)
{
    const int user = Teller::Bearer(backend, request, Tokens::Purpose::Access);
    // The id is spread over the last two groups, which makes the number unique: user 12 gets "4000
    // 1000 2000 0012" and user 10012 gets "4000 1000 2001 0012".
    const QString card = QString("4000 1000 %1 %2").arg(2000 + user / 10'000).arg(user % 10'000, 4, 10, QChar('0'));
    // A row that conflicts with an existing one is skipped, so its balance stays as it is. The
    // welcome coins are set directly and leave no line in the ledger.
    backend.database.Run("INSERT OR IGNORE INTO customers (id, acc, balance, created) VALUES (?, ?, ?, ?)",
                         {user, card, WelcomeCoins, backend.Now()});
    return SignIn(backend, user);
}

Reply Profile(Backend& backend, const Request& request)
{
    return Reply::Bare(CustomerRecord(backend, Teller(backend, request).Customer()));
}

Reply Transfer(Backend& backend, const Request& request)
{
    Teller teller(backend, request);
    const int amount = teller.Positive("amount");
    // Spaces are dropped here and in the query, so a card matches with or without its groups.
    const QString card = TextOf(teller.Member("cardNumber")).remove(' ');
    const int receiver =
        static_cast<int>(backend.database.Number("SELECT id FROM customers WHERE replace(acc, ' ', '') = ?", {card}));
    // No customer found is read as id 0.
    if (receiver == 0)
        Teller::Refuse("Card number does not exist");
    if (receiver == teller.Customer())
        Teller::Refuse("The card is your own");

    const QString note = TextOf(teller.Member("note"));
    // The sender is booked first, so a balance that is too low refuses the transfer before the
    // receiver gets anything.
    teller.Book(teller.Customer(), -amount, "transfer", note);
    teller.Book(receiver, amount, "transfer", note);
    return Reply::Bare(1);
}

// The sign sets the direction: an amount of 5 is booked as 5 for "charge" and as -5 for "cash".
// The kind is copied into the handler, which outlives this call.
Router::Handler Booking(const QString& kind, int sign)
{
    return [kind, sign](Backend& backend, const Request& request) {
        Teller teller(backend, request);
        teller.Book(teller.Customer(), sign * teller.Positive("amount"), kind);
        return Reply::Bare({{"status", true}});
    };
}

} // namespace

void AddCustomerRoutes(Router& router)
{
    router.Add("GET", "bank/customers/check-exist", CheckExist);
    router.Add("POST", "bank/customers/registration", Register);
    router.Add("GET", "bank/customers/get-profile", Profile);
    router.Add("POST", "bank/transactions/transfer-to-card", Transfer);
    router.Add("POST", "bank/transactions/charge", Booking("charge", 1));
    router.Add("POST", "bank/transactions/cash", Booking("cash", -1));
}

} // namespace Standin
