#include "foundation/files/AtomicFile.h"

#include "foundation/log/DebugEx.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace AtomicFile {

bool Write(const QString& path, const QByteArray& bytes)
{
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // These files hold a child's name, results and sign-in, which other accounts have no business reading.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // Flushed and measured first: on a full disk, commit can report success and put a short file in place.
        if (file.write(bytes) == bytes.size() && file.flush() && file.size() == bytes.size() && file.commit())
            return true;
    }
    const QString error = file.errorString();
    file.cancelWriting();
    DebugEx::LogError(QString("Cannot write %1: %2").arg(path, error));
    return false;
}

std::optional<QByteArray> Read(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFile::NoError)
            return bytes;
    }
    DebugEx::LogError(QString("Cannot read %1: %2").arg(path, file.errorString()));
    return std::nullopt;
}

std::optional<QString> SetAside(const QString& path)
{
    QString target = path + ".damaged";
    for (int number = 2; QFileInfo::exists(target); ++number)
        target = path + ".damaged-" + QString::number(number);

    if (!QDir().rename(path, target)) {
        DebugEx::LogError(QString("%1 is damaged and cannot be set aside").arg(path));
        return std::nullopt;
    }
    DebugEx::LogError(QString("%1 is damaged; kept as %2").arg(path, target));
    return target;
}

} // namespace AtomicFile
