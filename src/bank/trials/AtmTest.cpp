/*
 * Starts the bank by itself and can sign a test account in. The sign-in is a routine of two
 * requests, login and then profile selection, each waited for through an Expected that settles on
 * a reply or on a timeout. Only after both succeed is the key replaced and the customer reloaded.
 * The parser tests feed one fixed reply through the reading code in three forms.
 */
#include "bank/trials/AtmTest.h"

#include "app/session/Session.h"
#include "bank/api/BankApi.h"
#include "bank/atm/AtmLoader.h"
#include "bank/pages/BankUIManager.h"
#include "engine/core/Time.h"
#include "net/api/AuthApi.h"
#include "net/rest/ApiHelper.h"

namespace {

const QString Confirmation = R"({"cart_pay":"0"})";

bool ReadsAsConfirmation(const QString& text)
{
    const std::optional<Json> reply = ApiHelper::ProcessResponse<Json>(text, "results");
    return ArrayResponse<BankApi::CartPay>(reply.value_or(Json())).result.has_value();
}

/// A reply that is waited for only so long.
template <class T>
struct Expected
{
    Api::Reply<T> Receiver()
    {
        // The callback writes into this object, which therefore must not be moved while waiting.
        // Its own lifetime is the host, so a reply after its end is dropped.
        return {lifetime, [this](std::optional<T> reply) {
                    value = std::move(reply);
                    // Settles the wait at once, even if the reply is empty because the request
                    // failed.
                    deadline = 0;
                }};
    }
    bool IsSettled() const { return Time::Now() >= deadline; }

    std::optional<T> value;
    // Counts from construction, so create the object right before its request.
    double deadline = Time::Now() + AtmTest::Patience;
    Lifetime lifetime;
};

} // namespace

void AtmTest::OnStart()
{
    // Set before the ATM is shown, so that whatever it starts already sees the flag.
    Session::IsNewApi = true;
    AtmLoader::ShowAtm();
    if (autoLogin)
        SignIn();
}

void AtmTest::SignIn()
{
    // An index outside the list gives an empty map, and then nobody is signed in.
    const QVariantMap account = testData.value(activeUser).toMap();
    if (!account.isEmpty())
        ApiHelper::StartRoutine(ProfileSelection(account["login"].toString(), account["password"].toString()));
}

// The strings are taken by value because the routine outlives the call that started it.
Routine AtmTest::ProfileSelection(QString login, QString password)
{
    Expected<std::vector<Profile>> profiles;
    AuthApi::Login(login, password, profiles.Receiver());
    co_await Until([&] { return profiles.IsSettled(); });
    // A timeout, a failure and an account without profiles all end the run here.
    if (!profiles.value || profiles.value->empty())
        co_return;

    Expected<Profile> selected;
    AuthApi::ProfileSelection(profiles.value->front().id, ApiHelper::TransactionKey(), selected.Receiver());
    co_await Until([&] { return selected.IsSettled(); });
    if (!selected.value)
        co_return;

    ApiHelper::SetTransactionKey(ApiHelper::token);
    if (auto* bank = BankUIManager::I())
        bank->CustomerUpdate(true);
}

bool AtmTest::ParserTest()
{
    return ReadsAsConfirmation('[' + Confirmation + ']');
}

bool AtmTest::ParserTest1()
{
    return ReadsAsConfirmation(Confirmation);
}

bool AtmTest::ParserTest2()
{
    return JsonEx::Parse(Confirmation).has_value();
}
