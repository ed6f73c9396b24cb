/*
 * Picks a translated text for a bank error by searching its message for known phrases.
 */
#include "bank/api/BankResponses.h"

#include "app/session/Session.h"

QString BankApiError::GetLanguageKey(const std::optional<BankApiError>& error)
{
    static constexpr std::pair<const char*, const char*> Known[]{
        {"balance is not correct", "ErrorBalanceText"},
        {"ERROR: quantity to much", "NotAvailableText"},
        {"Card number does not exist", "CardNumberNotExist"},
    };
    for (const auto& [phrase, key] : Known) {
        if (error && error->message.contains(phrase))
            return key;
    }
    // Reached without an error, as after an empty response, or when no phrase matches.
    return "error_request";
}

QString BankApiError::GetLocalizedErrorText(const std::optional<BankApiError>& error)
{
    return Session::GetLanguageString(GetLanguageKey(error));
}
