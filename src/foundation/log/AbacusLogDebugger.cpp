/*
 * On creation, makes the folder for the current user's abacus logs, or deactivates the component
 * when isOn is false.
 */
#include "foundation/log/AbacusLogDebugger.h"

#include "engine/core/Singleton.h"
#include "engine/platform/Platform.h"
#include "foundation/ICurrentUser.h"
#include "foundation/files/FileName.h"
#include "foundation/log/DebugEx.h"

#include <QDir>

void AbacusLogDebugger::OnCreate()
{
    if (!isOn) {
        SetActive(false);
        return;
    }
    const auto* user = Singleton<ICurrentUser>::I();
    const QString name = user ? user->GetUserName() : QString();
    // Without a user, or with an empty name, the folder is called "user".
    const QString path = Platform::DataPath("Saves/EAbacusLogs/" + (name.isEmpty() ? "user" : FileName::Escape(name)));
    if (!QDir().mkpath(path))
        DebugEx::LogError("Cannot create " + path);
}
