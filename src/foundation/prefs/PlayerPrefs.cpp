/*
 * Keeps named values in one JSON object that is read from disk on first use and served from memory
 * afterwards. Setters and deletions change the object in memory and mark it as changed; Save
 * writes it out as a whole. When the application closes, the store is saved and then dropped, and
 * a later access would load it from the file again.
 */
#include "foundation/prefs/PlayerPrefs.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Application.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/json/Json.h"

#include <QFile>

namespace {

struct Store
{
    QString path;
    Json entries = Json::object();
    bool changed = false;
    /// A damaged file that could not be set aside must not be overwritten either.
    bool writable = true;
    Lifetime lifetime;
};

std::optional<Store> store;

// A file that does not hold a JSON object is moved out of the way, so that the next Save cannot
// destroy what is left of it. A missing file just starts an empty store.
Store Load(const QString& path)
{
    Store loaded{path};
    auto entries = JsonEx::Parse(AtomicFile::Read(path).value_or(QByteArray()));
    if (entries && entries->is_object())
        loaded.entries = std::move(*entries);
    else if (QFile::exists(path))
        loaded.writable = AtomicFile::SetAside(path).has_value();
    return loaded;
}

Store& Loaded()
{
    if (!store) {
        store = Load(PlayerPrefs::FilePath());
        // Tied to the lifetime inside the store, so each loaded store brings its own subscription.
        // Save has to come before Unload, which discards unsaved changes.
        Application::OnClosed().Subscribe(store->lifetime, [] {
            PlayerPrefs::Save();
            PlayerPrefs::Unload();
        });
    }
    return *store;
}

const Json& Entry(const QString& key)
{
    return JsonEx::Member(Loaded().entries, key.toStdString());
}

void Set(const QString& key, Json value)
{
    Loaded().entries[key.toStdString()] = std::move(value);
    Loaded().changed = true;
}

} // namespace

void PlayerPrefs::SetInt(const QString& key, int value)
{
    Set(key, value);
}

void PlayerPrefs::SetFloat(const QString& key, float value)
{
    Set(key, JsonEx::FromFloat(value));
}

void PlayerPrefs::SetString(const QString& key, const QString& value)
{
    Set(key, value);
}

int PlayerPrefs::GetInt(const QString& key, int defaultValue)
{
    const Json& entry = Entry(key);
    return entry.is_number_integer() ? JsonEx::As<int>(entry).value_or(defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(const QString& key, float defaultValue)
{
    const Json& entry = Entry(key);
    return entry.is_number_float() ? entry.get<float>() : defaultValue;
}

QString PlayerPrefs::GetString(const QString& key, const QString& defaultValue)
{
    const Json& entry = Entry(key);
    return entry.is_string() ? entry.get<QString>() : defaultValue;
}

bool PlayerPrefs::HasKey(const QString& key)
{
    // An entry that holds a JSON null counts as absent.
    return !Entry(key).is_null();
}

void PlayerPrefs::DeleteKey(const QString& key)
{
    // Erasing an unknown key leaves the mark alone and so causes no write.
    if (Loaded().entries.erase(key.toStdString()) > 0)
        Loaded().changed = true;
}

void PlayerPrefs::DeleteAll()
{
    Loaded().entries.clear();
    Loaded().changed = true;
}

void PlayerPrefs::Save()
{
    // Looks at the store directly instead of through Loaded(), so a Save before the first access
    // does not load the file.
    if (store && store->changed && store->writable)
        store->changed = !AtomicFile::Write(store->path, JsonEx::ToIndentedText(store->entries).toUtf8());
}

void PlayerPrefs::Unload()
{
    store.reset();
}

QString PlayerPrefs::FilePath()
{
    return Platform::DataPath("Preferences.json");
}
