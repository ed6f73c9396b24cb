/*
 * Answers with files from disk, each under an ETag computed from its bytes, so that a client which
 * already has them gets a 304 without a body. The application's models have routes of their own,
 * one to announce address and version and one to fetch; other files are reached through the
 * wildcard route. Files are read anew for each request, so a changed file shows at once and under
 * a new tag.
 */
#include "standin/school/api/Files.h"

#include "standin/school/api/Router.h"
#include "standin/school/store/Seed.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace Standin {
namespace {

std::optional<QByteArray> Contents(const QString& path)
{
    QFile file(path);
    // No value means that there is no readable file, which callers must tell apart from a file
    // that is empty.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

/// A positive number that changes with the bytes.
quint32 VersionOf(const QByteArray& bytes)
{
    // The first four bytes of the hash, divided by 4 and raised by 1, lie between 1 and
    // 1,073,741,824. The result is thus never 0 and also fits a signed 32-bit integer.
    return qFromBigEndian<quint32>(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).constData()) / 4 + 1;
}

QByteArray ContentTypeOf(const QString& path)
{
    static const QMap<QString, QByteArray> Types{{"png", "image/png"},         {"jpg", "image/jpeg"},
                                                 {"glb", "model/gltf-binary"}, {"mp3", "audio/mpeg"},
                                                 {"json", "application/json"}, {"html", "text/html; charset=utf-8"}};
    return Types.value(QFileInfo(path).suffix(), "application/octet-stream");
}

Reply FileAt(const Request& request, const QString& path)
{
    const std::optional<QByteArray> bytes = Contents(path);
    if (!bytes)
        throw Refusal(404, "Not found");
    const QByteArray etag = '"' + QByteArray::number(VersionOf(*bytes)) + '"';
    if (request.headers.value("if-none-match") == etag)
        return {304, {}, ContentTypeOf(path), etag};
    return {200, *bytes, ContentTypeOf(path), etag};
}

/// The bundles are the application's own models.
void AddBundle(Router& router, const QString& addressPath, const QString& name)
{
    const QString model = SharedPath("vandelix/models/" + name + ".glb");
    const QString path = "bundles/" + name + ".glb";
    router.Add("POST", addressPath, [model, path](Backend& backend, const Request&) {
        // The base URL is read per request because the port is known only once the server runs.
        // The version is the same number as in the ETag of the GET below. A missing model still
        // gets a version, that of empty bytes, and only fetching it gives the 404.
        return Reply::Envelope({{"url", (backend.baseUrl + path).toStdString()},
                                {"version", VersionOf(Contents(model).value_or(QByteArray()))}});
    });
    router.Add("GET", path, [model](Backend&, const Request& request) { return FileAt(request, model); });
}

} // namespace

Reply StaticFile(const Request& request, const QString& path)
{
    // Only a whole segment of two dots is refused, so "a..b.png" is still a valid name. The check
    // comes before the prefix is chosen and so covers both folders.
    if (path.split('/').contains("..") || path.contains('\\') || path.contains(QChar::Null))
        throw Refusal(404, "Not found");
    // The build makes the lessons, so they lie beside the other files.
    return FileAt(request, SharedPath((path.startsWith("lessons/") ? "standin/" : "standin/files/") + path));
}

void AddFileRoutes(Router& router)
{
    AddBundle(router, "api/getDedAsset", "Dad");
    AddBundle(router, "api/getStaticAsset", "Static");
    router.Add("GET", "*", [](Backend&, const Request& request) {
        return StaticFile(request, request.path.isEmpty() ? "index.html" : request.path);
    });
}

} // namespace Standin
