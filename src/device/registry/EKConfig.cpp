#include "device/registry/EKConfig.h"

#include "device/EKManager.h"
#include "device/registry/EKelintasDB.h"
#include "device/registry/StringArrayPrefs.h"
#include "engine/platform/Edition.h"
#include "foundation/prefs/PlayerPrefs.h"
#include "foundation/store/QuorApp.h"
#include "net/testing/TestHelper.h"

namespace {

const QString SwitchKey = "EKelintaOn";
const QString LastDeviceKey = "LatestEkelinta";
const QString LegacyListKey = "EaConfigs";

} // namespace

EKConfig::EKConfig(const QString& value)
{
    const QStringList parts = value.split(':');
    mac = parts[0];
    number = parts.value(1);
    if (parts.size() == 3)
        ip = parts[2];
}

EKConfig::EKConfig(QString mac, QString number, QString ip)
    : mac(std::move(mac)), number(std::move(number)), ip(std::move(ip))
{}

QString EKConfig::GetString() const
{
    return mac + ':' + number + ':' + ip;
}

QStringList EKConfig::GetStrings(const std::vector<EKConfig>& eaConfigs)
{
    QStringList texts;
    for (const EKConfig& config : eaConfigs)
        texts << config.GetString();
    return texts;
}

bool EKConfig::EKelintaOn()
{
    return Edition::Current().switches.IS_TEACHER_APP || PlayerPrefs::GetInt(SwitchKey) == 1;
}

void EKConfig::SetEKelintaOn(bool value)
{
    PlayerPrefs::SetInt(SwitchKey, value ? 1 : 0);
    PlayerPrefs::Save();
}

std::shared_ptr<EkelintaStore> EKConfig::LastConfig()
{
    return EKelintasDB::GetEkelinta(QuorApp::GetKey(LastDeviceKey));
}

QString EKConfig::LastMAC()
{
    const auto row = LastConfig();
    return row ? row->mac : QString();
}

QString EKConfig::LastEANumber()
{
    const auto row = LastConfig();
    return row ? row->number : QString();
}

void EKConfig::SetLastConfig(const QString& mac)
{
    QuorApp::UpdateKey(LastDeviceKey, mac);
}

void EKConfig::DeleteLastConfig()
{
    SetLastConfig({});
}

QStringList EKConfig::GetEkFromPrefs()
{
    if (const auto count = EKManager::OverriddenCount())
        return EKManager::I()->overrideMacs.mid(0, *count);
    return StringArrayPrefs::Get(LegacyListKey);
}

std::vector<EKConfig> EKConfig::GetEaConfigs()
{
    std::vector<EKConfig> configs;
    for (const QString& text : GetEkFromPrefs())
        configs.emplace_back(text);
    return configs;
}

std::optional<EKConfig> EKConfig::LastConfigOld()
{
    const std::vector<EKConfig> configs = GetEaConfigs();
    return configs.empty() ? std::nullopt : std::optional(configs.front());
}

void EKConfig::SetLastConfigOld(const EKConfig& config)
{
    if (config.mac.isEmpty())
        return;
    std::vector<EKConfig> configs = GetEaConfigs();
    std::erase_if(configs, [&](const EKConfig& other) { return other.mac == config.mac; });
    configs.insert(configs.begin(), config);
    StringArrayPrefs::Set(LegacyListKey, GetStrings(configs));
}

QStringList EKConfig::GetAllMacs()
{
    if (TestHelper::useTestMacs)
        return TestHelper::testMacs;
    QStringList macs;
    for (const EKConfig& config : GetEaConfigs())
        macs << config.mac;
    return macs;
}

void EKConfig::DeleteAllEKelintas()
{
    PlayerPrefs::DeleteKey(LegacyListKey);
}
