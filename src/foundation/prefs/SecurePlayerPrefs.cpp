/*
 * Stores values as encrypted text under the MD5 of their key, on top of PlayerPrefs. The typed
 * setters turn their value into text and pass it to SetString; the typed getters fetch that text
 * through GetString and parse it. The password is taken from the settings at each call, so entries
 * written under a different one no longer decrypt.
 */
#include "foundation/prefs/SecurePlayerPrefs.h"

#include "engine/platform/Settings.h"
#include "foundation/prefs/DESEncryption.h"
#include "foundation/prefs/PlayerPrefs.h"
#include "foundation/text/Numbers.h"

#include <QCryptographicHash>

QString SecurePlayerPrefs::GenerateMD5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

void SecurePlayerPrefs::SetString(const QString& key, const QString& value)
{
    PlayerPrefs::SetString(GenerateMD5(key), DESEncryption::Encrypt(value, Password()));
}

void SecurePlayerPrefs::SetInt(const QString& key, int value)
{
    SetString(key, QString::number(value));
}

void SecurePlayerPrefs::SetFloat(const QString& key, float value)
{
    SetString(key, Numbers::ToText(value));
}

void SecurePlayerPrefs::SetBool(const QString& key, bool value)
{
    SetString(key, value ? "true" : "false");
}

QString SecurePlayerPrefs::GetString(const QString& key)
{
    // Only the hashed name is checked, so an encrypted entry hides a plain one here even when it
    // does not decrypt.
    if (!HasKey(key))
        return PlayerPrefs::GetString(key);
    return DESEncryption::TryDecrypt(PlayerPrefs::GetString(GenerateMD5(key)), Password()).value_or(QString());
}

QString SecurePlayerPrefs::GetString(const QString& key, const QString& defaultValue)
{
    return HasKey(key) ? GetString(key) : defaultValue;
}

int SecurePlayerPrefs::GetInt(const QString& key, int defaultValue)
{
    const QString text = GetString(key);
    // A plain entry stored as a number is no string, so GetString gives empty text for it and the
    // number is fetched with its own type. Text that is there but does not parse gives the
    // default.
    return text.isEmpty() ? PlayerPrefs::GetInt(key, defaultValue) : Numbers::ParseInt(text).value_or(defaultValue);
}

float SecurePlayerPrefs::GetFloat(const QString& key, float defaultValue)
{
    // Values stored under a locale with a decimal comma stay readable.
    const QString text = GetString(key).replace(u',', u'.');
    return text.isEmpty() ? PlayerPrefs::GetFloat(key, defaultValue) : Numbers::ParseFloat(text).value_or(defaultValue);
}

quint64 SecurePlayerPrefs::GetULong(const QString& key, quint64 defaultValue)
{
    const QString text = GetString(key);
    // PlayerPrefs has no 64-bit getter, so a plain value is parsed from text too.
    return Numbers::ParseULong(text.isEmpty() ? PlayerPrefs::GetString(key) : text).value_or(defaultValue);
}

bool SecurePlayerPrefs::GetBool(const QString& key, bool defaultValue)
{
    const QString text = GetString(key);
    // Only the exact text that SetBool writes for true counts. A stored "True" or "1" gives false,
    // not the default.
    return text.isEmpty() ? defaultValue : text == u"true";
}

bool SecurePlayerPrefs::HasKey(const QString& key)
{
    return PlayerPrefs::HasKey(GenerateMD5(key));
}

void SecurePlayerPrefs::Delete(const QString& key)
{
    PlayerPrefs::DeleteKey(GenerateMD5(key));
}

void SecurePlayerPrefs::Save()
{
    // Both classes share one store, so this also writes pending plain entries.
    PlayerPrefs::Save();
}

QString SecurePlayerPrefs::Password()
{
    return Settings::Get().cipherPassword;
}
