#pragma once

#include "engine/routines/Waits.h"
#include "net/web/WebRequest.h"

class ModelAsset;

/// Keeps one version of each downloaded bundle on disk. A bundle is a self-contained model file, and never code.
class BundleCache
{
public:
    static inline const QString UnpackError = "Failed to unpack AssetBundle!";

    struct Result
    {
        Result() {} // Not an aggregate, which g++ 12 mishandles in a co_await.

        /// Null after a failure.
        std::shared_ptr<const ModelAsset> bundle;
        QString error;
    };

    /// Sends the download of a bundle, for a caller that follows it in its own way.
    using Sender = Task<WebReply> (*)(const WebRequest&);

    /// The cached file of that version, or else a download. Only a sound bundle that holds `requiredObject` is kept.
    static Task<Result> Fetch(QString url, QString version, Callback<float> progress = {}, QString requiredObject = {},
                              Sender send = nullptr);
    static bool Clear();
    static QString Folder();
};
