#pragma once

#include <QString>

/// Plain stored preferences: named whole numbers, floats and texts in one file of the persistent data folder, which
/// is written by `Save` and when the application quits. Reading an entry as another type gives the default.
/// Main thread only.
class PlayerPrefs
{
public:
    static void SetInt(const QString& key, int value);
    static void SetFloat(const QString& key, float value);
    static void SetString(const QString& key, const QString& value);

    static int GetInt(const QString& key, int defaultValue = 0);
    static float GetFloat(const QString& key, float defaultValue = 0.0f);
    static QString GetString(const QString& key, const QString& defaultValue = {});

    static bool HasKey(const QString& key);
    static void DeleteKey(const QString& key);
    static void DeleteAll();

    /// Replaces the file atomically when something has changed. A failure is logged and tried again next time.
    static void Save();
    /// Forgets what is in memory, saved or not, as the end of the process does.
    static void Unload();

    static QString FilePath();
};
