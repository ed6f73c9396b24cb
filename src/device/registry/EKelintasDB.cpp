/*
 * Looks up and edits the rows of the in-memory device list and hands each change on to the local
 * store. A lookup returns a shared pointer to the row itself, so whoever changes a row changes the
 * list too, and the writers here follow such a change with a store call. MAC and student are the
 * two search keys, and an empty MAC or a student id of 0 finds nothing. Adding, assigning and
 * deleting are all built on those lookups.
 */
#include "device/registry/EKelintasDB.h"

#include "device/EKManager.h"
#include "device/registry/EKConfig.h"
#include "foundation/log/CodeTimer.h"
#include "foundation/log/DebugEx.h"
#include "foundation/prefs/PlayerPrefs.h"
#include "foundation/store/QuorApp.h"
#include "foundation/text/StringEx.h"
#include "net/events/ServerCommand.h"

namespace {

// Compares one field of each row with the value and returns the first match in table order, or
// null when there is none.
template <class Value, class Field>
EKelintasDB::Row FirstWith(Field field, const Value& value)
{
    const auto found = std::ranges::find(EKelintasDB::ekelintas, value, field);
    return found != EKelintasDB::ekelintas.end() ? *found : nullptr;
}

} // namespace

EKelintasDB::Row EKelintasDB::GetEkelinta(const QString& mac)
{
    // Without this check, an empty MAC would match a row whose own MAC is empty.
    return mac.isEmpty() ? nullptr : FirstWith(&EkelintaStore::mac, mac);
}

EKelintasDB::Row EKelintasDB::GetEkelintaForStudent(const Quillon::Student& student)
{
    // 0 marks a free device, and is also the id of a guest who is not stored yet.
    return student.UserId() == 0 ? nullptr : FirstWith(&EkelintaStore::user_id, student.UserId());
}

std::vector<EKelintasDB::Row> EKelintasDB::GetEkelintas()
{
    // This copies the list but not the rows: a caller may reorder or shorten it freely, but an
    // edit to a row shows everywhere.
    std::vector<Row> rows = ekelintas;
    // The minimum lets the override only shorten the list: with 5 rows, a count of 3 leaves 3 and
    // a count of 8 leaves 5. Growing it would append null rows.
    if (const auto count = EKManager::OverriddenCount())
        rows.resize(std::min<std::size_t>(rows.size(), *count));
    return rows;
}

QString EKelintasDB::GetSticker(const QString& mac)
{
    const Row row = GetEkelinta(mac);
    return row && !row->sticker.isEmpty() ? row->sticker : mac;
}

void EKelintasDB::AddOrUpdateEKelinta(const QString& mac, const ServerStatusCommand& status)
{
    if (const Row row = GetEkelinta(mac)) {
        row->SetData(status);
        QuorApp::db().InsertOrReplace(row);
        return;
    }
    // Holds its own reference to the new row, so it stays valid if the list later reallocates.
    const Row row = ekelintas.emplace_back(std::make_shared<EkelintaStore>());
    row->mac = mac;
    row->SetData(status);
    QuorApp::db().Insert(row);
}

void EKelintasDB::SaveNewEA(const QString& mac, const QString& number, const QString& ip)
{
    AddOrUpdateEKelinta(mac, {.number = number, .lIP = ip});
}

void EKelintasDB::UpdateIpAndSticker(const QString& mac, const ServerStatusCommand& result, bool ipOnly)
{
    const Row row = GetEkelinta(mac);
    if (!row || (row->ip == result.lIP && row->sticker == result.sticker))
        return;
    DebugEx::Log("Db update: " + StringEx::ToJson(result));
    row->ip = result.lIP;
    if (!ipOnly)
        row->sticker = result.sticker;
    QuorApp::db().InsertOrReplace(row);
}

void EKelintasDB::UpdateIp(const QString& mac, const ServerStatusCommand& result)
{
    UpdateIpAndSticker(mac, result, true);
}

void EKelintasDB::AssignToStudent(const Quillon::Student& student, const QString& mac)
{
    // Comes first so that the student's earlier device is freed before the new one is marked. It
    // happens even if the new MAC turns out to be unknown.
    UnAssignStudent(student);
    if (const Row row = GetEkelinta(mac)) {
        row->SetData(student);
        QuorApp::db().InsertOrReplace(row);
    } else {
        DebugEx::LogError("Not found mac in db: " + mac);
    }
}

void EKelintasDB::UnAssignStudent(const Quillon::Student& student)
{
    if (const Row row = GetEkelintaForStudent(student)) {
        row->user_id = 0;
        QuorApp::db().InsertOrReplace(row);
    }
}

void EKelintasDB::DeleteEKelinta(const QString& mac)
{
    // Loops until the lookup fails, so duplicate rows with one MAC all go. `row` keeps the object
    // alive after it leaves the list, for the log and the store.
    while (const Row row = GetEkelinta(mac)) {
        std::erase(ekelintas, row);
        DebugEx::Log("Deleted: " + row->mac);
        QuorApp::db().Delete(row);
    }
}

void EKelintasDB::DeleteEKelintas(const QStringList& macs)
{
    const CodeTimer timer("Ekelintas deleted");
    for (const QString& mac : macs)
        DeleteEKelinta(mac);
}

void EKelintasDB::DeleteAllEKelintas()
{
    ekelintas.clear();
    QuorApp::db().DeleteAll<EkelintaStore>();
}

void EKelintasDB::MigrateFromPlayerPrefs()
{
    // A missing preference reads as 1, so the first run migrates.
    if (PlayerPrefs::GetInt("NeedMigration", 1) == 0)
        return;
    PlayerPrefs::SetInt("NeedMigration", 0);
    const std::vector<EKConfig> configs = EKConfig::GetEaConfigs();
    if (configs.empty())
        return;
    for (const EKConfig& config : configs) {
        // Goes through the add-or-update path, so a MAC that is already in the table updates its
        // row instead of adding a second one.
        if (!config.mac.isEmpty())
            SaveNewEA(config.mac, config.number, config.ip);
    }
    // The first entry of the old list becomes the selected device.
    if (!configs.front().mac.isEmpty())
        EKConfig::SetLastConfig(configs.front().mac);
    EKConfig::DeleteAllEKelintas();
}
