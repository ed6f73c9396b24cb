#pragma once

#include "engine/platform/SystemLanguage.h"
#include "lessons/script/Lesson.h"
#include "lessons/source/LessonCache.h"

/// The school edition's source of lessons: the web folder that the settings name (docs/lessons.md). What it fetches
/// goes into the cache, from which a lesson plays without a connection too.
class LessonDownloader : public Component, public Singleton<LessonDownloader>
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, urlLessonData, "LessonsData_update.json")
    SCENE_VALUE(QString, format, ".mp3")

public:
    using Themes = std::vector<ThemeItemJson>;

    // In another edition these three do nothing. When they fail, the list is empty and the other two do not call back.
    /// In the pupil's language where the school has it, and otherwise in English.
    void GetLessonsCount(const Callback<const Themes&>& callback);
    /// Puts the lesson's script into `text`.
    void CreateLocation(const QString& lessonName, const Callback<const QString&>& callback);
    void DownloadAudio(const QString& path, const QStringList& names, const LessonCache::ClipsReply& callback);

    void SetVersionsToDict(const Themes& themes);
    void ChangeOnlineValue(bool value) { _isOnline = value; }
    Routine CheckInternetConnection(Action callback);
    /// Never while offline.
    bool CheckNeedUpdateLesson(const std::optional<QString>& localVersion, const QString& lessonName);
    static Routine LoadAllowLessonCountCrt();
    void ResetLanguage();

    /// The script of the lesson that is being built.
    QString text;
    /// The lesson panel's loading indicator.
    SceneObject loader;

protected:
    void OnCreate() override;

private:
    static bool IsSchoolApp();
    QString ListUrl(SystemLanguage language) const;
    /// Shows the loading indicator while `work` runs, and tells the pupil when the lesson turns out to be broken.
    Routine Loading(Routine work);
    Routine FetchList(Callback<const Themes&> callback);
    Task<std::optional<Themes>> DownloadList();
    Routine FetchScript(QString path, Callback<const QString&> callback);
    Routine FetchClips(QString path, QStringList names, LessonCache::ClipsReply callback);

    /// The cached clips are of the script's version.
    bool audioDownloaded = false;
    std::map<QString, float> lessonVersions;
    SystemLanguage _language = SystemLanguage::English;
    bool _isOnline = false;
    int _loads = 0;
    RoutineHandle _listLoad;
};
