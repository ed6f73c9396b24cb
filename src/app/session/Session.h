#pragma once

#include "app/popups/Popup.h"
#include "app/roles/ICallback.h"
#include "app/session/SessionTypes.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Edition.h"
#include "engine/platform/SystemLanguage.h"
#include "foundation/ICurrentUser.h"
#include "foundation/stats/StatResponse.h"
#include "net/records/AccessStatus.h"
#include "net/records/ApiReplies.h"
#include "net/records/OldApiRecords.h"
#include "net/records/OlympicStatisticsRequest.h"
#include "net/records/Profile.h"
#include "net/rest/ApiRoles.h"
#include "net/rest/Reply.h"
#include "net/testing/TestHelper.h"

#include <QImage>

class AssetLoader;
class Form;
class IFlashGame;
class ModelAsset;
enum class Mode;

/// Everything that belongs to the current run: who is signed in, their settings, limits and homework, and the way from
/// scene to scene. It lives for the whole process. Each section below is implemented in the file that it names.
class Session : public Component,
                public Singleton<Session>,
                public ICurrentUser,
                public IApiSession,
                public ISoakSession
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("app/bundles/AssetLoader.h")
    /// Every this many right answers in a row is a bonus.
    SCENE_VALUE(int, winStreakNumber, 5)
    /// The parts in which the automatic homework's clock is shown.
    SCENE_VALUE(int, homeworkTotalParts, 6)
    SCENE_REF(AssetLoader, assetLoader)

public:
    /// Marks the guest. It is never sent to a server as a credential.
    static inline const QString DEFAULT_TOKEN = "GUEST";
    static constexpr int DEFAULT_ROLE_ID = 5;
    static constexpr int TeacherRoleId = 4;
    static constexpr int GraduateStatus = 7;
    static inline const QString OLD_DEFAULT_ROLE_ID = "student";
    static constexpr SystemLanguage DEFAULT_LANGUAGE = SystemLanguage::English;
    static constexpr std::array FrameRates{30, 60, -1};
    static constexpr int MaxCapacity = 4;

    static bool IS_VANDELIX_AR() { return Edition::Current().switches.IS_VANDELIX_AR; }
    static bool NO_LESSON() { return Edition::Current().switches.NO_LESSON; }
    static bool IS_TEACHER_APP() { return Edition::Current().switches.IS_TEACHER_APP; }
    static bool IS_SCHOOL_APP() { return Edition::Current().switches.IS_SCHOOL_APP; }

    /// With true for anyone but a guest.
    static inline Event<bool> OnPermissionsChange;
    /// The teacher's edition has applied a profile.
    static inline Event<> OnLogin;
    /// Both with the clock's parts that are left.
    static inline Event<int> OnHomeworkMapReceived;
    static inline Event<int> OnHomeworkTimerPartUpdated;
    static inline Event<> OnManualHomeworkPartReceived;
    static inline Event<> OnLanguageChange;
    /// The scenes "Kelinta" and "KelintaSchool" have loaded, and their completions have run.
    static inline Event<> OnMainSceneLoadedCallback;
    static inline Event<> OnSchoolSceneLoadedCallback;
    static inline Event<bool> OnOnlineChanged;

    // Session.cpp: the user, start-up and the frame.

    /// The signed-in user came through the new server.
    static inline bool IsNewApi = false;
    static bool IsOldApi() { return !IsNewApi; }

    bool IsGuest() const override { return token == DEFAULT_TOKEN; }
    bool IsStudent() const { return !IsGuest(); }
    bool IsGraduate() const { return !IsGuest() && status == GraduateStatus; }
    bool IsTeacher() const { return IsNewApi ? RoleId == TeacherRoleId : Role == "teach"; }
    bool SettingsAvailable() const { return status == 0 || IsGuest() || IsTeacher() || IsGraduate(); }
    bool IsOlympicAvailable() const;
    bool IsARAvailable() const;
    static bool IsLessonActive();
    static int MaxTopicId() { return maxTopicId; }

    const QString& Token() const { return token; }
    void SetToken(const QString& value) override { token = value; }
    QString Login() const { return IsGuest() ? DEFAULT_TOKEN : _login; }
    void SetLogin(const QString& login) { _login = login; }
    /// The prefix of the user's local saves and statistics rows.
    QString UserKey() const { return Login() + '_' + (IsGuest() ? "Guest" : UserName); }

    /// The offline switch of the teacher's edition. It reads false, unless a test sets `honourTestVar3`.
    static bool TestVar3() { return honourTestVar3 && _testVar3; }
    static void SetTestVar3(bool value);
    static inline bool honourTestVar3 = false;
    /// While set, no exercise sequence is requested.
    static inline bool TestVar4 = false;

    bool IsWinStreakBonus() const { return (winStreakNumber == 0 ? winStreak : winStreak % winStreakNumber) == 0; }
    void IncrementWinStreak() { ++winStreak; }
    void ResetWinStreak() { winStreak = 0; }
    void PlayingStopped() { IsBusyPlaying = false; }

    static QString GetPlatformIntType();
    static void ApplySave();
    /// Queues a language key's text as a message, if the edition shows any.
    static void ShowMessage(const QString& key, float seconds = 1.5f, PopupType type = PopupType::Default);
    Q_INVOKABLE static void Quit();

    std::optional<AuthUser> CurrentUser;
    QString CurrentEmail;
    QString CurrentPassword;
    int CurrentUserId = 0;
    /// "id" and the user's number.
    QString UserId;
    QString UserName;
    int RoleId = DEFAULT_ROLE_ID;
    QString Role;
    int CourseId = 0;
    ::HomeworkType HomeworkType = ::HomeworkType::Manual;
    int MaxHomeworkId = 0;
    bool ArCityEnable = false;
    /// An exercise is requested or being played.
    bool IsBusyPlaying = false;
    QString myIP;
    /// The school's address for feedback mail.
    QString contactFranchizeEmail;

    // SessionSettings.cpp: stored settings and language.

    static inline bool ShowHints = true;
    static inline SystemLanguage Language = DEFAULT_LANGUAGE;

    static void SetFPS(int fps);
    static int GetFrameRateId();
    static void SetVSync(bool vsync);
    static void SetHintShow(bool showHints);
    static bool ShowAnimation();
    static void SetShowAnimation(bool show);
    static bool FullScreen();
    static void StoreFullScreen(bool isOn);
    /// The window's mode is left to the user.
    static void SetFullScreen(bool /*isOn*/) {}

    /// "English", "Czech"; "Unknown" for a language without a name here.
    static QString LanguageName(SystemLanguage language);
    static void InitLang();
    static void ChangeLanguage(SystemLanguage language, const QString& customLangPath = {});
    static void InvokeChangeLanguage() { OnLanguageChange.Raise(); }
    static QString GetLanguageString(const QString& name, const QString& defaultValue = {});
    static QString GetCardLanguageString(int card_code, const QString& name);
    static QString GetUrlByLanguage(SystemLanguage language);

    // SessionSignIn.cpp

    static void SaveLoginSettings(const QString& login, const QString& password);
    static std::optional<StoredLogin> LoadLoginPassword();

    /// The pupil's way in; no profile means the guest.
    void InitLoadingGamingScene(const std::optional<Profile>& profile);
    /// Confirms the user with the server, then applies them; the game scene follows unless `reset` is set.
    void SetUserCredentials(const AuthUser& user, bool reset);
    /// The teacher's way in; no game scene follows a confirmation.
    void SetUserCredentials(const std::optional<Profile>& profile, bool reset);
    void ProfileSelectCallback(const AuthUser& user, bool reset);
    void ResetUser();
    void ResetSession(bool stopAllRoutines);
    /// Loads "main", then runs `logoutCallback`, or without one resets the session. Only start-up passes `init`.
    void LogOut(const Action& logoutCallback = {}, bool stopAllRoutines = true, bool init = false);

    // SessionScenes.cpp

    void LoadGame();
    void LoadGameScene();
    void LoadKelintaAnimationLengths();
    void OnGameSceneLoaded();
    void OnMainSceneLoaded(bool goStandardGames);
    void LoadSchool(Mode mode);
    void OnSchoolLoaded();
    void LoadAR();
    static void LaunchArUrl();

    /// Seconds, for each of the grandpa's clips but "Idle".
    std::map<QString, float> AnimationLengths;
    bool useDefaultAnimations = false;

    // SessionBundles.cpp

    void LoadBundles();
    void ReceivedDedAssetUrl();
    void FinishedLoadingBundles(bool fromLoader);
    void ApplyBundles();
    void ResetAssetCache();

    /// The room was entered with the built-in objects while the download still ran.
    bool disableCallback = false;
    bool LoadGamingScene = false;
    bool bundlesLoaded = false;

    // SessionHomework.cpp: the old server's manual and automatic homework.

    using MapReply = Callback<std::optional<AutoHomeworkMap>, std::optional<AutoHWMapAltResponse>>;

    bool IsHomeworkSet() const { return isHomeworkSet; }
    void SetHomeworkSet(bool value);
    void SetHomeworkId(GameType gameType, const QString& idStr) { homeworkIds[gameType] = idStr; }
    void ClearHomeworkIds();
    void ClearAutoHomework();

    void StartTimer();
    void PauseTimer() { autoHWPlaying = false; }
    bool GetTimer() const { return autoHWPlaying; }
    void RevertTimer() { AutoHWTimer = autoHWSavedTime; }
    void UpdateTimerOnCorrectAnswer(float bonusTime);

    void RequestManualHomework(const Api::Reply<ManualHomeworkResponse>& callback, GameType type);
    void RequestAutoHomeworkMap(const MapReply& callback);
    /// Calls back only with a usable set; otherwise the homework ends with a message.
    void RequestAutoHomework(const Callback<AutoHomeworkResponse>& callback, const QString& setId, int briefIndex);
    void RequestWriteAutoHWResult(GameType gameType, ICallback* callback, int correctAnswer, int inputAnswer,
                                  float time = 0, int factor = 0);

    /// Seconds of work still owed.
    float AutoHWTimer = 0;

    // SessionSchool.cpp: the old sign-in, the school's limits and messages.

    void RequestLogin(const QString& login, const QString& password, const Api::Reply<AuthResponse>& callback);
    void RequestProfileSelect(const QString& userToken, const Api::Reply<ProfileSelectResponse>& callback);
    void RequestSchoolSettings(const Api::Reply<SchoolSettingsResponse>& callback);
    void OnGetLastTopic(const Api::Reply<SchoolSettingsResponse>& callback, const std::optional<AccessStatus>& access);
    void OnSettingsLoaded(const std::optional<SchoolSettingsResponse>& schoolLimit);
    void UpdateMaxTopicIds();
    void LoadMessage(const Callback<QString>& callback);
    /// Mails the user's message to their school. `callback` gets nothing on success, or what went wrong.
    void SendFeedback(const QString& email, const QString& message, const Callback<std::optional<QString>>& callback);

    // SessionExercises.cpp

    /// Asks again and again, behind the offline panel, until a sequence with numbers arrives.
    void RequestKelintaSequence(const SequenceOrder& order, const Callback<SequenceResponse>& callback);
    void RequestMultiplicationSequence(const std::vector<int>& factors, int digits,
                                       const Api::Reply<SequenceMultiplyResponse>& callback);
    static Topic GetTopic(const std::vector<int>& themeIds, int size);
    /// Also raises or takes down the offline panel.
    static bool IsNullSeq(const std::optional<SequenceResponse>& sequence);
    /// Hands these numbers to the latest request's callback, as if the server had sent them.
    void GCallback(const std::vector<int>& sequence);

    // SessionResults.cpp. Each callback learns whether the result was saved.

    void RequestWriteResult(const Callback<bool>& callback, const AnswerResult& answer,
                            const IFlashGame* host = nullptr);
    void RequestWriteResult(const LessonStepResult& step, int correctAnswer, int inputAnswer);
    void RequestWriteMultResult(ICallback* callback, float time, int factor, int digits, float showTime, int abacus);
    void RequestWriteOlympicSingleResult(ICallback* callback, bool isCorrectAnswer);
    void RequestWriteOlympicTotalResult(const Action& callback, int levelId, int correctAnswers, float playTime);

    // SessionStatistics.cpp

    void RequestStatistics(GameType gameType, const Api::Reply<StatResponse>& callback);
    void RequestOlympicStat(const Api::Reply<OlympicStatisticsRequest>& callback, int levelId);
    void CheckOlympicLeader();
    Routine GetOlympicStatCrt(Api::Reply<OlympicStatisticsRequest> callback, int levelId);
    Routine CheckOlypicAvailability();

    // SessionCards.cpp: cards, AR access and downloads. A picture's callback runs only on success.

    using Cards = std::vector<CardResponse>;
    using BundleReply = Callback<std::shared_ptr<const ModelAsset>>;

    void RequestCurrentCard(const Api::Reply<CardResponse>& callback);
    void RequestCardInfo(const QString& id, const Api::Reply<CardResponse>& callback);
    void RequestAllCards(const Callback<Cards>& callback);
    void RequestAllCardsStudent(const Callback<Cards>& callback);
    void RequestAccessAr(const Callback<bool>& callback);
    void CheckARAvailability();
    void AccessArCallback(bool access);
    void AllCardsCallback(const Cards& cards) { arAvailable = !cards.empty(); }

    void RequestTexture(const QString& iconUrl, const Callback<QImage>& callback);
    void RequestSprite(const QString& iconUrl, const Callback<QImage>& callback);
    /// Scaled to a square when `size` is above 0.
    static void RequestSprite(const QString& iconUrl, int size, const Callback<QImage>& callback);
    static void RequestSpriteByUrl(const QString& url, int size, const Callback<QImage>& callback);
    void RequestAssetBundle(const CardResponse& card, const BundleReply& callback);
    void RequestAssetBundle(const QString& url, int version, const BundleReply& callback);

    // The roles that the folders below know the session by.

    int GetUserId() const override { return CurrentUserId; }
    QString GetUserName() const override { return UserName; }
    QString GetUserKey() const override { return UserKey(); }
    QString GetSaveName() const override;
    bool AreSettingsAvailable() const override { return SettingsAvailable(); }
    QString GetUserIdText() const override { return UserId; }
    bool UsesNewApi() const override { return IsNewApi; }
    bool IsOffline() const override { return TestVar3(); }
    void SetOffline(bool offline) override { SetTestVar3(offline); }
    void ForceLogOut() override { LogOut(); }
    void LeaveForUpdate() override;
    void RequestSoakSequence(Action done) override;
    void WriteSoakResult(Action done) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

private:
    static void ApplyStoredSettings();
    void LogSelection();
    void ApplyRole(const AuthUser& user);
    void AbortHomeworkGame();
    Routine RequestBundlesUrl();

    void StepHomeworkClock();
    int PartsLeft() const;
    void ApplyTopicLimit(const QString& topic);
    void LiftLimitsOfTeachersAndGraduates();
    Routine GetGameSequenceCrt(SequenceRequest request, Callback<SequenceResponse> callback);
    void CountInStreak(bool isRight) { winStreak = isRight ? winStreak + 1 : 0; }
    bool WritesToOldServer() const { return IsOldApi() && !IsGuest(); }
    void AddPlayedSequence(Form& form, int correctAnswer, int inputAnswer) const;
    QString CardAddress(const QString& path) const;

    /// A form that starts with the user's token.
    Form UserForm() const;
    /// Posts to the old server on this component. `then` gets the trimmed reply; empty when it failed or was dropped.
    void AskOldServer(const QString& path, const Form& form, const std::function<void(const QString&)>& then);
    /// The same for a result: an error body does not count as saved.
    void WriteToOldServer(const QString& path, const Form& form, const Callback<bool>& saved);

    static inline int maxTopicId = 2;
    static inline bool _testVar3 = true;

    QString token = DEFAULT_TOKEN;
    QString _login;
    int status = -1;
    int maxCapacity = 1;
    int winStreak = 0;
    bool payNotification = false;
    bool olympicAvailable = true;
    bool arAvailable = true;
    bool freshStart = true;
    SceneObject _selected;

    std::optional<SequenceResponse> currentSequenceResponse;
    Callback<SequenceResponse> currentCallback;

    bool isHomeworkSet = false;
    std::map<GameType, QString> homeworkIds;
    QString currentSetId;
    int currentBriefIndex = 0;
    bool autoHWPlaying = false;
    float autoHWTimerCap = 0;
    float autoHWSavedTime = 0;
    int autoHWTimerPart = 0;

    QString dedAssetUri;
    QString staticAssetUri;
    quint32 dedAssetUriVersion = 0;
    quint32 staticAssetUriVersion = 0;
};
