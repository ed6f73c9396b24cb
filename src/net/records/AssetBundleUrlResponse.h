#pragma once

#include "foundation/json/Json.h"

/// Where a bundle of the 3D world lies, and which version is current.
struct AssetBundleUrlResponse
{
    QString url;
    quint32 version = 0;

    JSON_RECORD(AssetBundleUrlResponse, url, version)
};
