#include "net/saves/SaveManager.h"

#include "engine/core/Singleton.h"
#include "engine/platform/Platform.h"
#include "foundation/ICurrentUser.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileName.h"
#include "foundation/log/DebugEx.h"
#include "foundation/log/LogHelper.h"
#include "foundation/prefs/DESEncryption.h"
#include "foundation/prefs/SecurePlayerPrefs.h"
#include "net/rest/ApiRoles.h"
#include "net/saves/StatManager.h"
#include "net/testing/TestHelper.h"

#include <QDir>

namespace Saves {
namespace {

QString ReadText(const QString& path, bool encrypted)
{
    const QString text = QString::fromUtf8(AtomicFile::Read(path).value_or(QByteArray()));
    return encrypted ? SaveManager::Decrypt(text) : text;
}

} // namespace

QString SaveManager::UserName()
{
    const auto* user = Singleton<ICurrentUser>::I();
    return user ? user->GetUserKey() : "GUEST";
}

QString SaveManager::SaveName()
{
    return Api::IsNewApi() ? Singleton<IApiSession>::I()->GetUserIdText() : UserName();
}

QString SaveManager::GetPath(const QString& name, const QString& ext)
{
    return QDir(Platform::DataPath()).filePath(FileName::Escape(name) + ext);
}

QString SaveManager::Encrypt(const QString& text)
{
    return DESEncryption::Encrypt(text, SecurePlayerPrefs::Password());
}

QString SaveManager::Decrypt(const QString& text)
{
    return DESEncryption::TryDecrypt(text, SecurePlayerPrefs::Password()).value_or(QString());
}

void SaveManager::Open(SaveBase& save, const QString& name, const QString& oldName, bool encrypt, QString jsonData)
{
    const QString ext = encrypt ? ".bin" : ".sav";
    const QString path = GetPath(name, ext);
    save.SetPath(name, path, encrypt);
    save.SetDefaults();

    const QString oldPath = GetPath(oldName, ext);
    if (oldPath != path && QFile::exists(oldPath)) {
        if (save.Load(ReadText(oldPath, encrypt))) {
            // The old file goes only once the new one is safely there.
            if (save.Save())
                QFile::remove(oldPath);
            return;
        }
        DebugEx::LogError("The earlier save cannot be read: " + oldName);
        AtomicFile::SetAside(oldPath);
    }

    if (jsonData.isEmpty())
        jsonData = ReadText(path, encrypt);
    if (!jsonData.isEmpty() && !save.Load(jsonData))
        DebugEx::LogError("The save is damaged: " + path);
}

bool SaveManager::InitSaveFile()
{
    if (currentSave && currentSave->name == SaveName())
        return false;
    currentSave = CreateSave<SaveFile>(SaveName(), UserName(), !TestHelper::TestSaves());
    return true;
}

void SaveManager::RemoveSaveAndCache()
{
    const QDir folder(Platform::DataPath());
    for (const QFileInfo& file : folder.entryInfoList({"*.bin", "*.sav"}, QDir::Files | QDir::Hidden)) {
        if (QFile::remove(file.filePath()))
            DebugEx::Log("Deleted save file: " + file.filePath());
    }
    // What is still in memory would be written back.
    currentSave.reset();
    StatManager::Reset();

    auto* bundles = Singleton<IBundleCache>::I();
    if (bundles && !bundles->ClearBundleCache())
        LogHelper::ReportWarning("Unable to clear asset bundles cache");
}

} // namespace Saves
