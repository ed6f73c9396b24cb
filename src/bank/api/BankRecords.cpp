/*
 * Works out VIP prices; an ordinary price arrives as text, and one that does not parse as a number
 * makes IsVipPrice false.
 */
#include "bank/api/BankRecords.h"

#include "bank/api/BankApi.h"
#include "foundation/text/Numbers.h"

namespace {

bool IsCustomerVip()
{
    return BankApi::CurrentCustomer && BankApi::CurrentCustomer->IsVip();
}

} // namespace

bool Product::IsVipPrice(bool checkCustomer) const
{
    const std::optional<float> ordinary = Numbers::ParseFloat(price);
    return ordinary && vip > 0 && vip < *ordinary && (!checkCustomer || IsCustomerVip());
}

int CartProduct::GetPrice() const
{
    return vip > 0 && IsCustomerVip() ? vip : price;
}
