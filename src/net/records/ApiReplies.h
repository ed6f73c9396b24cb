#pragma once

#include "foundation/json/Json.h"

namespace Api {

/// The base of replies that may carry an error text.
struct ApiError
{
    QString error;

    JSON_RECORD(ApiError, error)
};

struct ProfileSelectResponse : ApiError
{
    QString token;

    JSON_DERIVED_RECORD(ProfileSelectResponse, ApiError, token)
};

/// What the old server sends in place of an automatic homework map.
struct AutoHWMapAltResponse : ApiError
{
    int AllCyclesCount() const;

    QString response;
    /// "3/10"
    QString cycles_done;

    JSON_DERIVED_RECORD(AutoHWMapAltResponse, ApiError, response, cycles_done)
};

/// How far the pupil is in the current homework cycle.
struct CycleInfo
{
    int days_performed = 0;
    int days_done = 0;
    int days_all = 0;

    JSON_RECORD(CycleInfo, days_performed, days_done, days_all)
};

} // namespace Api

using Api::ApiError;
using Api::AutoHWMapAltResponse;
using Api::CycleInfo;
using Api::ProfileSelectResponse;
