/*
 * Serves a model from disk when the wanted version is there and unpacks, and otherwise downloads
 * it, checks it and stores it. Each address path has its own folder, and the version names the
 * file inside.
 */
#include "app/bundles/BundleCache.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/world/ModelAsset.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileName.h"
#include "foundation/log/LogHelper.h"
#include "net/web/WebRequest.h"

#include <QCryptographicHash>
#include <QDir>

namespace {

/// Named by a digest, so that nothing a server says becomes a path.
QDir FolderOf(const QString& url)
{
    // Only the path is hashed, so a changed host or query still finds the same folder. Twelve
    // bytes of the digest give a name of 24 hex digits.
    const QByteArray digest = QCryptographicHash::hash(QUrl(url).path().toUtf8(), QCryptographicHash::Sha256);
    return {BundleCache::Folder() + '/' + digest.left(12).toHex()};
}

ModelAsset::Ptr Unpack(const QByteArray& bytes, const QString& requiredObject)
{
    ModelAsset::Ptr bundle = ModelAsset::FromBytes(bytes);
    return bundle && (requiredObject.isEmpty() || bundle->Has(requiredObject)) ? bundle : nullptr;
}

} // namespace

Task<BundleCache::Result> BundleCache::Fetch(QString url, QString version, Callback<float> progress,
                                             QString requiredObject, Sender send)
{
    QDir folder = FolderOf(url);
    const QString file = folder.filePath(FileName::Escape(version + ".glb"));
    Result result;
    // A cached file that no longer unpacks counts as a miss and is downloaded again.
    if (const auto cached = AtomicFile::Read(file))
        result.bundle = Unpack(*cached, requiredObject);
    if (result.bundle)
        co_return result;

    const double startTime = Time::Real();
    WebRequest request(url);
    request.isBinary = true;
    request.onProgress = std::move(progress);
    // `request` lives in this coroutine's frame, so the reference given to `send` holds until the
    // reply is in.
    Task<WebReply> download = send != nullptr ? send(request) : request.Send();
    const WebReply reply = co_await download;
    LogHelper::ProcessResponse(reply, startTime);
    result.bundle = reply.Failed() ? nullptr : Unpack(reply.reply, requiredObject);
    if (result.bundle) {
        // Older versions go only once the new bytes have unpacked, so a failed download leaves
        // them on disk.
        folder.removeRecursively();
        AtomicFile::Write(file, reply.reply);
    } else {
        result.error = reply.Failed() ? reply.error : UnpackError;
    }
    co_return result;
}

bool BundleCache::Clear()
{
    return QDir(Folder()).removeRecursively();
}

QString BundleCache::Folder()
{
    return Platform::CachePath("Bundles");
}
