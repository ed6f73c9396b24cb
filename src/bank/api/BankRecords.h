#pragma once

#include "foundation/json/Json.h"

namespace Api::Types::Bank {

struct Customer
{
    int id = 0;
    std::optional<int> course_id;
    QString created;
    int role_id = 0;
    QString first_name;
    QString last_name;
    QString phone;
    QString email_login;
    /// The card number.
    QString acc;
    std::optional<float> balance;
    std::optional<bool> isvip;

    bool IsVip() const { return isvip.value_or(false); }
    bool CanPay(double coins) const { return balance && *balance >= coins; }

    JSON_RECORD(Customer, id, course_id, created, role_id, first_name, last_name, phone, email_login, acc, balance,
                isvip)
};

struct LoginResult
{
    std::optional<Customer> customer;
    QString jwt;

    JSON_RECORD(LoginResult, customer, jwt)
};

struct Product
{
    int id = 0;
    QString created;
    Json updated;
    Json city_id;
    Json school_id;
    Json teacher;
    QString title;
    QString detail;
    /// A web address or a data address.
    QString img;
    QString status;
    Json product_id;
    QString price;
    /// The stock.
    std::optional<int> amount;
    bool hide = false;
    int franch_id = 0;
    int promo = 0;
    /// The VIP price; 0 for none.
    float vip = 0;

    const QString& Img() const { return img; }
    bool IsOrderable() const { return amount.value_or(0) > 0; }
    /// Whether there is a lower price for VIPs and, with `checkCustomer`, the current customer gets it.
    bool IsVipPrice(bool checkCustomer) const;

    JSON_RECORD(Product, id, created, updated, city_id, school_id, teacher, title, detail, img, status, product_id,
                price, amount, hide, franch_id, promo, vip)
};

struct Cart
{
    QString cart;

    JSON_RECORD(Cart, cart)
};

using CartEdit = Cart;

struct CartPay
{
    QString cart_pay;

    JSON_RECORD(CartPay, cart_pay)
};

struct Status
{
    bool status = false;

    JSON_RECORD(Status, status)
};

} // namespace Api::Types::Bank

using Api::Types::Bank::Customer;
using Api::Types::Bank::LoginResult;
using Api::Types::Bank::Product;

/// One line of the cart.
struct CartProduct
{
    Product product;
    /// Of the line, not of the product.
    int id = 0;
    int quantity = 0;
    int price = 0;
    int vip = 0;

    /// What the current customer pays for one.
    int GetPrice() const;

    JSON_RECORD(CartProduct, product, id, quantity, price, vip)
};
