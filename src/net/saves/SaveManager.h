#pragma once

#include "net/saves/SaveFile.h"

namespace Saves {

/// Names, loads and removes the users' save files. Main thread only.
class SaveManager
{
public:
    static QString UserName();
    /// The user's id on the new server; `UserName` for everybody else.
    static QString SaveName();
    /// Always inside the persistent data folder, whatever the name holds.
    static QString GetPath(const QString& name, const QString& ext);

    static QString Encrypt(const QString& text);
    /// Empty when the text does not decrypt.
    static QString Decrypt(const QString& text);

    /// Loads `jsonData`, or else the save's file; a fresh record when there is neither, or it is damaged.
    /// A file that still has `oldName` is taken over first.
    template <std::derived_from<SaveBase> T>
    static T CreateSave(const QString& name, const QString& oldName, bool encrypt, const QString& jsonData = {})
    {
        T save;
        Open(save, name, oldName, encrypt, jsonData);
        return save;
    }

    /// Loads the current user's `currentSave`; false when it was theirs already.
    static bool InitSaveFile();
    /// Deletes the saves of every user, and the downloaded bundles.
    static void RemoveSaveAndCache();

    static inline std::optional<SaveFile> currentSave;

private:
    static void Open(SaveBase& save, const QString& name, const QString& oldName, bool encrypt, QString jsonData);
};

} // namespace Saves

using Saves::SaveManager;
