#pragma once

#include "bank/api/BankRecords.h"
#include "bank/api/BankResponses.h"
#include "net/rest/Reply.h"

namespace Api {

/// The client of the bank's server. The first two operations open the customer; all others need the token they bring.
class BankApi
{
public:
    using Cart = Types::Bank::Cart;
    using CartEdit = Types::Bank::CartEdit;
    using CartPay = Types::Bank::CartPay;
    using Status = Types::Bank::Status;

    static QString ApiUrl();

    static void CheckExistCustomer(const Reply<LoginResult>& callback);
    static void Registration(const Reply<LoginResult>& callback);
    static void GetProfile(const Reply<Customer>& callback);

    static void GetProducts(const Reply<std::vector<Product>>& callback);
    static void GetCart(const Reply<std::vector<CartProduct>>& callback);
    static void AddToCart(const Product& product, int quantity,
                          const Callback<ApiResponse<std::vector<Cart>>>& callback);
    static void EditCart(int id, int productId, int quantity, const Callback<ArrayResponse<CartEdit>>& callback);
    static void DeleteFromCart(int cartId, const Reply<std::vector<Cart>>& callback);

    // These move coins, so a try that may have reached the bank is never repeated: its response is empty.
    static void ConfirmCart(const std::vector<CartProduct>& products, const Callback<ArrayResponse<CartPay>>& callback);
    static void TransferToCard(int amount, const QString& cardNumber, const QString& note,
                               const Callback<ApiResponse<int>>& callback);
    static void Charge(int amount, const Callback<ApiResponse<Status>>& callback);
    static void Cash(int amount, const Callback<ApiResponse<Status>>& callback);

    /// Forgotten with the user's credentials.
    static inline std::optional<Customer> CurrentCustomer;

private:
    static Reply<LoginResult> LoginCallback(const Reply<LoginResult>& callback);
};

} // namespace Api

using Api::BankApi;
