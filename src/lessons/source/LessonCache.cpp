#include "lessons/source/LessonCache.h"

#include "app/session/Session.h"
#include "engine/platform/Platform.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileName.h"
#include "foundation/log/DebugEx.h"
#include "lessons/player/LessonsController.h"
#include "lessons/script/LessonError.h"

#include <QDir>
#include <QStringConverter>

namespace {

constexpr auto ScriptEncoding = "windows-1251";
const QString SettingsFile = "config.json";
const QString Mp3 = ".mp3";

QString NoSuchFile(const QString& path)
{
    return "Нет такого файла " + path + ' ';
}

template <class Record>
std::optional<Record> ReadRecord(const QString& path)
{
    return JsonEx::ParseAs<Record>(AtomicFile::Read(path).value_or(QByteArray()));
}

} // namespace

void LessonCache::OnCreate()
{
    CreateDirectory();
    DebugEx::Log(CachePath());
}

QString LessonCache::CachePath()
{
    return _cachePath.isEmpty() ? Platform::CachePath(subpath) : _cachePath;
}

QString LessonCache::Within(const QString& root, const QString& relative)
{
    QString path = root;
    for (const QString& name : relative.split('/', Qt::SkipEmptyParts))
        path += '/' + FileName::Escape(name);
    return path;
}

void LessonCache::CreateDirectory()
{
    QDir().mkpath(CachePath());
}

void LessonCache::CreateDirectory(const QString& path) const
{
    if (needCahe && !QFile::exists(Cached(path)))
        QDir().mkpath(Cached(path + "/audio"));
}

void LessonCache::Store(const QString& relative, const QByteArray& bytes) const
{
    if (needCahe)
        AtomicFile::Write(Cached(relative), bytes);
}

void LessonCache::SaveCacheAudio(const QString& path, const QString& index, const QByteArray& bytes) const
{
    Store(path + index, bytes);
}

void LessonCache::SaveCaheCSV(const QString& path, const QString& text) const
{
    Store(path, QStringEncoder(ScriptEncoding).encode(text));
}

void LessonCache::SaveLessonsData(const QString& text) const
{
    Store(file_nameLessonsData, text.toUtf8());
}

void LessonCache::SaveConcreteLessonData(const QString& path) const
{
    Store(path + '/' + file_nameJSON, JsonEx::ToBytes(JsonEx::From(data)));
}

bool LessonCache::CheckCSVFile(const QString& path) const
{
    return needCahe && QFile::exists(Cached(path + '/' + path));
}

bool LessonCache::CheckAudioFiles(const QString& path) const
{
    return needCahe && !QDir(Cached(path)).isEmpty(QDir::Files);
}

bool LessonCache::CheckAudioFile(const QString& path, const QString& name) const
{
    return needCahe && QFile::exists(Cached(path + '/' + name));
}

std::optional<LessonData> LessonCache::CheckLessonData(const QString& path) const
{
    const auto stored = ReadRecord<LessonData>(Cached(path + '/' + file_nameJSON));
    if (!stored)
        DebugEx::Log("File Not Founded");
    return stored;
}

bool LessonCache::CheckLessonsData() const
{
    return QFile::exists(Cached(file_nameLessonsData));
}

QString LessonCache::DecodeScript(const QByteArray& bytes)
{
    return QStringDecoder(ScriptEncoding).decode(bytes);
}

QString LessonCache::LoadCSVFile(const QString& path, const QString& globalPath)
{
    const QString file = globalPath.isEmpty() ? Cached(path + '/' + path) : globalPath;
    const auto bytes = AtomicFile::Read(file);
    if (!bytes)
        LessonError::Raise(NoSuchFile(file));
    return DecodeScript(*bytes);
}

QString LessonCache::LoadLessonsData() const
{
    const QString file = Cached(file_nameLessonsData);
    if (const auto bytes = AtomicFile::Read(file))
        return QString::fromUtf8(*bytes);
    DebugEx::LogError(NoSuchFile(file));
    throw LessonError(NoSuchFile(file));
}

void LessonCache::SaveAppSettings(float voiceVol, float soundVol)
{
    const QByteArray json = JsonEx::ToBytes(JsonEx::From(SettingsConfig{voiceVol, soundVol}));
    AtomicFile::Write(Cached(SettingsFile), json);
    DebugEx::Log(QString::fromUtf8(json));
}

void LessonCache::SaveAppSettings(const SettingsConfig& config)
{
    if (!Session::NO_LESSON())
        SaveAppSettings(config.voiceVolume, config.soundsVolume);
}

SettingsConfig LessonCache::LoadAppSettings()
{
    const auto stored = ReadRecord<SettingsConfig>(Cached(SettingsFile));
    if (!stored)
        DebugEx::Log("файла настроек нет");
    return stored.value_or(SettingsConfig());
}

// The loaders decode one clip a frame, which keeps the loading indicator turning.

Routine LessonCache::LoadAudioFiles(QString path, QStringList names, ClipsReply callback)
{
    Clips clips;
    for (const QString& name : names) {
        clips.push_back(AudioClip::FromFile(Cached(path + '/' + name), name));
        if (!clips.back()) {
            DebugEx::LogError("такого aудиофайла нет: " + name);
            co_return;
        }
        co_await NextFrame();
    }
    callback(clips, LessonsController::I()->states);
}

Task<LessonCache::Clips> LessonCache::LoadAudioFiles(QString path)
{
    Clips clips;
    const QStringList files = QDir(path).entryList(QDir::Files);
    for (const QString& file : files) {
        if (!file.endsWith(Mp3))
            DebugEx::Log("не тот формат: file://" + path + '/' + file);
        else if (AudioClipPtr clip = AudioClip::FromFile(path + '/' + file, file))
            clips.push_back(std::move(clip));
        co_await NextFrame();
    }
    DebugEx::Log(QString::number(clips.size()));
    co_return clips;
}

Task<LessonCache::Clips> LessonCache::Test(QString path)
{
    Clips clips;
    const QStringList files = QDir(path).entryList(QDir::Files);
    for (const QString& file : files) {
        if (!file.endsWith(Mp3))
            continue;
        if (AudioClipPtr clip = AudioClip::FromFile(path + '/' + file, file.chopped(Mp3.size())))
            clips.push_back(std::move(clip));
        co_await NextFrame();
    }
    co_return clips;
}
