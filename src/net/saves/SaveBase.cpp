/*
 * Wraps a derived record's members in JSON together with a name and a date, and stores the text at
 * the record's path. SetPath has to come before Save and Reset, which both use that path. The
 * derived class supplies the content through Write and takes it back through Read.
 */
#include "net/saves/SaveBase.h"

#include "engine/core/Time.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/log/DebugEx.h"
#include "net/saves/SaveManager.h"

#include <QFile>

namespace Saves {
namespace {

constexpr const char* DateFormat = "MM/dd/yyyy HH:mm:ss";

} // namespace

void SaveBase::SetPath(const QString& saveName, const QString& path, bool isEncrypt)
{
    name = saveName;
    _path = path;
    _isEncrypt = isEncrypt;
}

void SaveBase::Reset()
{
    QFile::remove(_path);
    SetDefaults();
}

bool SaveBase::Save()
{
    saveDate = Time::Calendar().toUTC().toString(DateFormat);
    Json json = {{"name", name}, {"saveDate", saveDate}};
    Write(json);

    const QString text = JsonEx::ToIndentedText(json);
    if (!AtomicFile::Write(_path, (_isEncrypt ? SaveManager::Encrypt(text) : text).toUtf8())) {
        DebugEx::LogError("Game save error: cannot write " + _path);
        return false;
    }
    DebugEx::Log("Game saved: " + _path);
    return true;
}

bool SaveBase::Load(const QString& text)
{
    // The text is parsed as it comes, so an encrypted file must be decrypted beforehand.
    const std::optional<Json> json = JsonEx::Parse(text);
    if (!json || !json->is_object())
        return false;
    JsonEx::Read(*json, "saveDate", saveDate);
    Read(*json);
    return true;
}

QDateTime SaveBase::SaveDate() const
{
    // The stored text names no zone. The added Z, matched by the t in the format, makes it read as
    // UTC instead of local time.
    const QDateTime saved = QDateTime::fromString(saveDate + u'Z', QString(DateFormat) + u't');
    return saved.isValid() ? saved : QDate(1999, 1, 1).startOfDay(Qt::UTC);
}

} // namespace Saves
