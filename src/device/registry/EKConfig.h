#pragma once

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

struct EkelintaStore;

/// The stored settings of the device link. An object is one entry of the device list that older versions kept.
struct EKConfig
{
    /// Reads "mac:number:ip"; the later parts may be missing.
    explicit EKConfig(const QString& value);
    EKConfig(QString mac, QString number, QString ip);

    QString GetString() const;
    static QStringList GetStrings(const std::vector<EKConfig>& eaConfigs);

    /// Whether the student uses an electronic abacus at all. Always on for the teacher.
    static bool EKelintaOn();
    static void SetEKelintaOn(bool value);

    /// The saved row of the last-used device; null when there is none.
    static std::shared_ptr<EkelintaStore> LastConfig();
    /// Empty without a last-used device.
    static QString LastMAC();
    static QString LastEANumber();
    static void SetLastConfig(const QString& mac);
    static void UpdateLastConfig(const QString& mac) { SetLastConfig(mac); }
    /// No device is the last-used one any more; its row stays.
    static void DeleteLastConfig();

    // The device list of older versions, newest first.
    static QStringList GetEkFromPrefs();
    static std::vector<EKConfig> GetEaConfigs();
    static std::optional<EKConfig> LastConfigOld();
    static void SetLastConfigOld(const EKConfig& config);
    static QStringList GetAllMacs();
    static void DeleteAllEKelintas();

    QString mac;
    QString number;
    QString ip;
};
