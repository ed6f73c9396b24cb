#include "lessons/source/LessonDownloader.h"

#include "app/session/Session.h"
#include "engine/platform/Settings.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "lessons/panel/UILessonPanel.h"
#include "lessons/player/LessonsController.h"
#include "lessons/progress/SaveLoadLessonsProgress.h"
#include "lessons/script/LessonError.h"
#include "net/web/WebRequest.h"

#include <QScopeGuard>

namespace {

QString UrlOf(const QStringList& names)
{
    QStringList encoded;
    for (const QString& name : names)
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(name));
    return Settings::Get().lessonsUrl + encoded.join('/');
}

void ReportOffline()
{
    if (auto* panel = UILessonPanel::I())
        panel->SetActiveIntStatWind();
}

} // namespace

void LessonDownloader::OnCreate()
{
    if (const auto* panel = UILessonPanel::I())
        loader = panel->loader;
    ResetLanguage();
    Session::OnLanguageChange.Subscribe(this, &LessonDownloader::ResetLanguage);
}

void LessonDownloader::ResetLanguage()
{
    _language = Session::Language;
}

bool LessonDownloader::IsSchoolApp()
{
    if (!Session::IS_SCHOOL_APP())
        DebugEx::LogWarning("Not school app.");
    return Session::IS_SCHOOL_APP();
}

void LessonDownloader::GetLessonsCount(const Callback<const Themes&>& callback)
{
    if (!IsSchoolApp())
        return;
    _listLoad.Stop();
    _listLoad = StartRoutine(FetchList(callback));
}

void LessonDownloader::CreateLocation(const QString& lessonName, const Callback<const QString&>& callback)
{
    if (IsSchoolApp())
        StartRoutine(Loading(FetchScript(lessonName, callback)));
}

void LessonDownloader::DownloadAudio(const QString& path, const QStringList& names,
                                     const LessonCache::ClipsReply& callback)
{
    if (IsSchoolApp())
        StartRoutine(Loading(FetchClips(path, names, callback)));
}

Routine LessonDownloader::Loading(Routine work)
{
    ++_loads;
    loader.SetActive(true);
    const auto finish = qScopeGuard([this] { loader.SetActive(--_loads > 0); });
    try {
        co_await work;
    } catch (const LessonError&) {
        Session::ShowMessage("LessonBrokenText", 3);
    }
}

Routine LessonDownloader::LoadAllowLessonCountCrt()
{
    SaveLoadLessonsProgress::I()->LoadAllowLessons();
    co_return;
}

QString LessonDownloader::ListUrl(SystemLanguage language) const
{
    return UrlOf({Session::LanguageName(language), urlLessonData});
}

Routine LessonDownloader::CheckInternetConnection(Action callback)
{
    // The page that every lesson source has. A school's own network need not lead any further.
    const WebReply reply = co_await WebRequest::Download(ListUrl(SystemLanguage::English));
    _isOnline = !reply.Failed();
    if (!_isOnline && callback)
        UIChooseLesson::isCreatedLessons = false;
    callback();
}

Routine LessonDownloader::FetchList(Callback<const Themes&> callback)
{
    co_await NextFrame(); // A change of language may reach the list before it reaches the source.
    co_await LoadAllowLessonCountCrt();
    const Action checked(this, [] {});
    co_await CheckInternetConnection(checked);

    std::optional<Themes> themes;
    if (_isOnline)
        themes = co_await DownloadList();
    if (const LessonCache* cache = LessonCache::I(); !themes && cache->CheckLessonsData())
        themes = JsonEx::ParseAs<Themes>(cache->LoadLessonsData());
    if (!themes) {
        UIChooseLesson::isCreatedLessons = false;
        themes.emplace();
    }
    SetVersionsToDict(*themes);
    callback(*themes);
}

Task<std::optional<LessonDownloader::Themes>> LessonDownloader::DownloadList()
{
    WebReply reply = co_await WebRequest::Download(ListUrl(_language));
    if (reply.IsHttpError())
        reply = co_await WebRequest::Download(ListUrl(SystemLanguage::English));
    auto themes = reply.Failed() ? std::nullopt : JsonEx::ParseAs<Themes>(reply.reply);
    if (themes)
        LessonCache::I()->SaveLessonsData(reply.Text());
    co_return themes;
}

void LessonDownloader::SetVersionsToDict(const Themes& themes)
{
    lessonVersions.clear();
    for (const ThemeItemJson& theme : themes) {
        for (const Lesson& lesson : theme.lessons)
            lessonVersions[lesson.path] = lesson.version;
    }
}

bool LessonDownloader::CheckNeedUpdateLesson(const std::optional<QString>& localVersion, const QString& lessonName)
{
    if (!_isOnline)
        return false;
    const QString version = Numbers::ToText(lessonVersions[lessonName]);
    LessonCache::I()->data.version = version;
    return localVersion != version;
}

Routine LessonDownloader::FetchScript(QString path, Callback<const QString&> callback)
{
    LessonCache* cache = LessonCache::I();
    const std::optional<LessonData> cached = cache->CheckLessonData(path);
    const bool isCached = cached && cached->textDownloaded && cache->CheckCSVFile(path);
    const bool needUpdate = CheckNeedUpdateLesson(cached ? std::optional(cached->version) : std::nullopt, path);

    WebReply reply;
    const bool asked = needUpdate || !isCached;
    if (asked) {
        const QString url = UrlOf({path, path + ".csv"});
        reply = co_await WebRequest::Download(url);
    }
    if (asked && !reply.Failed()) {
        text = LessonCache::DecodeScript(reply.reply);
        cache->data = {.version = Numbers::ToText(lessonVersions[path]), .textDownloaded = true};
        cache->CreateDirectory(path);
        cache->SaveCaheCSV(path + '/' + path, text);
        cache->SaveConcreteLessonData(path);
    } else if (!isCached && reply.IsNetworkError()) {
        ReportOffline();
        co_return;
    } else {
        text = LessonCache::LoadCSVFile(path);
        cache->data = cached.value_or(LessonData());
    }
    audioDownloaded = cache->data.audioDownloaded;
    callback(path);
}

Routine LessonDownloader::FetchClips(QString path, QStringList names, LessonCache::ClipsReply callback)
{
    LessonCache* cache = LessonCache::I();
    const QString folder = path + "/audio/";
    if (audioDownloaded && std::ranges::all_of(names, std::bind_front(&LessonCache::CheckAudioFile, cache, folder))) {
        co_await LessonCache::LoadAudioFiles(folder, names, callback);
        co_return;
    }

    LessonCache::Clips clips;
    for (const QString& name : names) {
        const QString url = UrlOf({path, "audio", name + format});
        const WebReply reply = co_await WebRequest::Download(url);
        if (reply.IsNetworkError()) {
            ReportOffline();
            co_return;
        }
        if (AudioClipPtr clip = reply.Failed() ? nullptr : AudioClip::FromData(reply.reply, name)) {
            clips.push_back(std::move(clip));
            cache->SaveCacheAudio(folder, name, reply.reply);
        }
    }
    cache->data.audioDownloaded = std::ssize(clips) == names.size();
    cache->SaveConcreteLessonData(path);
    callback(clips, LessonsController::I()->states);
}
