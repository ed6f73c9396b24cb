#pragma once

#include "foundation/json/Json.h"

namespace Api {

struct BankApiError
{
    std::optional<int> statusCode;
    QString message;
    QString error;

    static QString GetLanguageKey(const std::optional<BankApiError>& error);
    static QString GetLocalizedErrorText(const std::optional<BankApiError>& error);

    JSON_RECORD(BankApiError, statusCode, message, error)
};

/// A reply that is an object or a whole number. With neither member set, it is not known what the bank did.
template <class T>
struct ApiResponse
{
    explicit ApiResponse(const Json& reply)
    {
        if (JsonEx::Get(reply, "statusCode", 200) != 200)
            error = JsonEx::As<BankApiError>(reply);
        else if (reply.is_object() || reply.is_number_integer())
            result = JsonEx::As<T>(reply);
    }

    std::optional<BankApiError> error;
    std::optional<T> result;
};

/// A reply that is a list; any object is an error.
template <class T>
struct ArrayResponse
{
    explicit ArrayResponse(const Json& reply)
        : error(reply.is_object() ? JsonEx::As<BankApiError>(reply) : std::nullopt),
          result(reply.is_object() ? std::nullopt : JsonEx::As<std::vector<T>>(reply))
    {}

    std::optional<BankApiError> error;
    std::optional<std::vector<T>> result;
};

} // namespace Api

using Api::ApiResponse;
using Api::ArrayResponse;
using Api::BankApiError;
