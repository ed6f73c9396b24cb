#pragma once

#include "engine/core/Singleton.h"
#include "foundation/json/Json.h"
#include "lessons/script/LessonCreator.h"

/// What the cache holds of one lesson.
struct LessonData
{
    QString version = "0.0";
    bool audioDownloaded = false;
    bool textDownloaded = false;

    JSON_RECORD(LessonData, version, audioDownloaded, textDownloaded)
};

struct SettingsConfig
{
    float voiceVolume = 1;
    float soundsVolume = 1;

    JSON_RECORD(SettingsConfig, voiceVolume, soundsVolume)
};

/// The folder of downloaded lessons, which also keeps the lessons' sound settings. Paths are relative to it and cannot
/// leave it, whatever a server names its lessons and clips.
class LessonCache : public Component, public Singleton<LessonCache>
{
    Q_OBJECT
    QML_ELEMENT
    /// While false, nothing of a lesson is stored or found.
    SCENE_VALUE(bool, needCahe, true)
    SCENE_VALUE(QString, file_nameJSON, "data.json")
    SCENE_VALUE(QString, file_nameLessonsData, "LessonsData")

public:
    using Clips = LessonCreator::Clips;
    using ClipsReply = Callback<const Clips&, LessonStates&>;

    static inline const QString subpath = "LessonsCache";
    static QString CachePath();
    static void SetCachePath(const QString& path) { _cachePath = path; }
    /// `relative` below `root`, with every name in it made harmless.
    static QString Within(const QString& root, const QString& relative);

    static void CreateDirectory();
    void CreateDirectory(const QString& path) const;
    void SaveCacheAudio(const QString& path, const QString& index, const QByteArray& bytes) const;
    /// In code page 1251, like every script.
    void SaveCaheCSV(const QString& path, const QString& text) const;
    void SaveLessonsData(const QString& text) const;
    void SaveConcreteLessonData(const QString& path) const;

    bool CheckCSVFile(const QString& path) const;
    bool CheckAudioFiles(const QString& path) const;
    bool CheckAudioFile(const QString& path, const QString& name) const;
    std::optional<LessonData> CheckLessonData(const QString& path) const;
    bool CheckLessonsData() const;

    static QString DecodeScript(const QByteArray& bytes);
    // These two throw `LessonError` for a missing file.
    static QString LoadCSVFile(const QString& path, const QString& globalPath = {});
    QString LoadLessonsData() const;

    static void SaveAppSettings(float voiceVol, float soundVol);
    /// Stores nothing in an edition without lessons.
    static void SaveAppSettings(const SettingsConfig& config);
    static SettingsConfig LoadAppSettings();

    /// The named clips of a cached folder. One that is missing ends it without a call.
    static Routine LoadAudioFiles(QString path, QStringList names, ClipsReply callback);
    /// Every MP3 file of any folder, named with its extension.
    static Task<Clips> LoadAudioFiles(QString path);
    /// Every MP3 file of any folder, named as a script names it.
    static Task<Clips> Test(QString path);

    LessonData data;

protected:
    void OnCreate() override;

private:
    static QString Cached(const QString& relative) { return Within(CachePath(), relative); }
    void Store(const QString& relative, const QByteArray& bytes) const;

    static inline QString _cachePath;
};
