#pragma once

#include "foundation/store/EkelintaStore.h"

#include <QStringList>

#include <memory>
#include <vector>

struct ServerStatusCommand;

/// The devices that the application has been set up with. Changes show at once and reach the local store's file in
/// the background, in the order made.
class EKelintasDB
{
public:
    using Row = std::shared_ptr<EkelintaStore>;

    /// Null for a device that is not saved.
    static Row GetEkelinta(const QString& mac);
    static Row GetEkelintaForStudent(const Quillon::Student& student);
    static std::vector<Row> GetEkelintas();
    /// The device's sticker, or else its MAC.
    static QString GetSticker(const QString& mac);

    /// A number or nameplate that `status` lacks keeps its stored value.
    static void AddOrUpdateEKelinta(const QString& mac, const ServerStatusCommand& status);
    static void SaveNewEA(const QString& mac, const QString& number, const QString& ip);
    /// Saves the devices of a WiFi scan: records with a `mac` and an `ip`.
    template <class ScanResults>
    static void SaveEKelintas(const ScanResults& scanResults)
    {
        for (const auto& result : scanResults)
            SaveNewEA(result.mac, {}, result.ip);
    }

    static void UpdateIpAndSticker(const QString& mac, const ServerStatusCommand& result, bool ipOnly);
    static void UpdateIp(const QString& mac, const ServerStatusCommand& result);

    /// A student has at most one device, and a device at most one student.
    static void AssignToStudent(const Quillon::Student& student, const QString& mac);
    static void UnAssignStudent(const Quillon::Student& student);

    static void DeleteEKelinta(const QString& mac);
    static void DeleteEKelintas(const QStringList& macs);
    static void DeleteAllEKelintas();

    /// Moves the device list of older versions into the table, once.
    static void MigrateFromPlayerPrefs();

    /// In table order; replaced when the local store has loaded.
    static inline std::vector<Row> ekelintas;
};
