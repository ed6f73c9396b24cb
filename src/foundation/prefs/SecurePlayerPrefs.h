#pragma once

#include <QString>

/// The user's settings and stored sign-in: `PlayerPrefs` entries with hashed names and encrypted values.
/// The getters fall back to a plain entry under the unhashed name, which early versions wrote.
/// Every call derives a key, so keep them out of the frame loop. Main thread only.
class SecurePlayerPrefs
{
public:
    /// 32 upper-case hexadecimal digits.
    static QString GenerateMD5(const QString& text);

    static void SetString(const QString& key, const QString& value);
    static void SetInt(const QString& key, int value);
    static void SetFloat(const QString& key, float value);
    static void SetBool(const QString& key, bool value);

    /// Empty when nothing is stored or the value cannot be decrypted.
    static QString GetString(const QString& key);
    static QString GetString(const QString& key, const QString& defaultValue);
    static int GetInt(const QString& key, int defaultValue = 0);
    static float GetFloat(const QString& key, float defaultValue = 0.0f);
    static quint64 GetULong(const QString& key, quint64 defaultValue = 0);
    static bool GetBool(const QString& key, bool defaultValue = false);

    /// Plain entries do not count, and are not deleted.
    static bool HasKey(const QString& key);
    static void Delete(const QString& key);

    /// Setters do not write the file; call this where a value must survive an abrupt end.
    static void Save();

    /// The cipher password of the preferences and the save files.
    static QString Password();
};
