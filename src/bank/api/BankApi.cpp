/*
 * Sends the bank's requests: signing a customer in, browsing products, keeping a cart and moving
 * money. The two sign-in calls use the pupil's authorization, and LoginCallback stores the bank
 * token and customer from their reply; the later calls use the bank's authorization, so a sign-in
 * has to come first. Plain reads pass an optional result on, while orders and payments wrap the
 * reply in a response object.
 */
#include "bank/api/BankApi.h"

#include "net/rest/ApiHelper.h"

namespace {

constexpr RequestOptions AsPupil{.authHeader = AutorizationHeader::Bearer};
constexpr RequestOptions AsCustomer{.authHeader = AutorizationHeader::BearerBank};
// Orders ask for the error reply as well, so that the response object can tell the caller what
// went wrong.
constexpr RequestOptions Order{.authHeader = AutorizationHeader::BearerBank, .returnError = true};
// A payment is never resent, because a request that did arrive could then move the money twice.
constexpr RequestOptions Payment{
    .authHeader = AutorizationHeader::BearerBank, .returnError = true, .neverResend = true};

template <class Response>
Api::Reply<Json> Wrapping(const Callback<Response>& callback)
{
    // With no reply the Response is built from null JSON, so the callback runs in that case too
    // and needs no check for a missing value.
    return Api::Reply<Json>::SelfContained(
        [callback](const std::optional<Json>& reply) { callback(Response(reply.value_or(Json()))); });
}

// The common way for all calls that move money; a new one should use it to keep the Payment
// options.
template <class Response>
void Pay(const char* path, const Json& body, const Callback<Response>& callback)
{
    ApiHelper::PostJson(BankApi::ApiUrl() + path, body, Wrapping(callback), {}, Payment);
}

} // namespace

QString BankApi::ApiUrl()
{
    return ApiHelper::bankUrl();
}

void BankApi::CheckExistCustomer(const Reply<LoginResult>& callback)
{
    ApiHelper::Get(ApiUrl() + "customers/check-exist", LoginCallback(callback), {}, AsPupil);
}

void BankApi::Registration(const Reply<LoginResult>& callback)
{
    ApiHelper::Post(ApiUrl() + "customers/registration", {}, LoginCallback(callback), {}, AsPupil);
}

void BankApi::GetProfile(const Reply<Customer>& callback)
{
    ApiHelper::Get(ApiUrl() + "customers/get-profile", callback, {}, AsCustomer);
}

void BankApi::GetProducts(const Reply<std::vector<Product>>& callback)
{
    ApiHelper::Get(ApiUrl() + "products", callback, {}, AsCustomer);
}

void BankApi::GetCart(const Reply<std::vector<CartProduct>>& callback)
{
    ApiHelper::Get(ApiUrl() + "cart", callback, {}, AsCustomer);
}

void BankApi::AddToCart(const Product& product, int quantity, const Callback<ApiResponse<std::vector<Cart>>>& callback)
{
    const Json body = {{"productId", product.id}, {"quantity", quantity}};
    ApiHelper::PostJson(ApiUrl() + "cart", body, Wrapping(callback), {}, Order);
}

void BankApi::EditCart(int id, int productId, int quantity, const Callback<ArrayResponse<CartEdit>>& callback)
{
    const Json body = {{"id", id}, {"productId", productId}, {"quantity", quantity}};
    ApiHelper::PutJson(ApiUrl() + "cart", body, Wrapping(callback), {}, Order);
}

void BankApi::DeleteFromCart(int cartId, const Reply<std::vector<Cart>>& callback)
{
    ApiHelper::Delete(ApiUrl() + "cart/" + QString::number(cartId), callback, {}, AsCustomer);
}

void BankApi::ConfirmCart(const std::vector<CartProduct>& products, const Callback<ArrayResponse<CartPay>>& callback)
{
    // Starts as an array so that an empty cart is sent as [] and not as null. Lines with ids 7 and
    // 9 give {"cartIds": [7, 9]}.
    Json ids = Json::array();
    for (const CartProduct& line : products)
        ids.push_back(line.id);
    Pay("cart/confirm", {{"cartIds", ids}}, callback);
}

void BankApi::TransferToCard(int amount, const QString& cardNumber, const QString& note,
                             const Callback<ApiResponse<int>>& callback)
{
    Pay("transactions/transfer-to-card", {{"amount", amount}, {"cardNumber", cardNumber}, {"note", note}}, callback);
}

void BankApi::Charge(int amount, const Callback<ApiResponse<Status>>& callback)
{
    Pay("transactions/charge", {{"amount", amount}}, callback);
}

void BankApi::Cash(int amount, const Callback<ApiResponse<Status>>& callback)
{
    Pay("transactions/cash", {{"amount", amount}}, callback);
}

Api::Reply<LoginResult> BankApi::LoginCallback(const Reply<LoginResult>& callback)
{
    static bool watchesSignOut = false;
    // The exchange returns the old flag, so only the first call subscribes; later sign-ins add no
    // second handler. The handler belongs to the process and drops the customer whenever the
    // credentials are cleared.
    if (!std::exchange(watchesSignOut, true))
        ApiHelper::OnCredentialsCleared().Subscribe(Owner::Process(), [] { CurrentCustomer.reset(); });

    return Reply<LoginResult>::SelfContained([callback](const std::optional<LoginResult>& result) {
        // The token and customer are stored before the callback runs, so it can go straight on to
        // calls that need them. Without a result both keep their former values.
        if (result) {
            ApiHelper::BankJWT = result->jwt;
            CurrentCustomer = result->customer;
        }
        callback(result);
    });
}
