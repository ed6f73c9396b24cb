#pragma once

#include "app/roles/ISchoolRoom.h"
#include "app/roles/ShellPanel.h"
#include "engine/core/Singleton.h"
#include "net/records/StatItem.h"
#include "net/records/Statistic.h"
#include "net/web/WebRequest.h"

/// The switcher between the student app's panels (`UIPrimeController`), as the folders below it see it.
class IPanelSwitcher
{
public:
    virtual ~IPanelSwitcher() = default;

    /// The component of a panel, shown or hidden, as its own class or as one of its roles. Null when the edition has
    /// no such panel: `IPanelSwitcher::Find<UINumpadInput>(PanelId::Numpad)`.
    template <class T>
    static T* Find(PanelId id)
    {
        return GetPanel(id).GetComponent<T>();
    }

    static SceneObject GetPanel(PanelId id) { return ShellPanel::Of(id); }

    /// Switches every panel but the timer.
    virtual void UpdateActiveAll(bool isActive) = 0;

    // Each of these first hides all panels, the loading indicator too.
    virtual void GoGreetings() = 0;
    virtual void GoEmpty() = 0;
    virtual void GoUserTypePanel() = 0;
    virtual void GoAuthorizationPanel() = 0;
    virtual void GoGameTypePanel() = 0;
    virtual void GoBankPanel() = 0;
    virtual void GoHomeworkPanel() = 0;
    virtual void GoMap() = 0;
    virtual void GoSchool() = 0;
    virtual void GoGuessNumber() = 0;
    virtual void GoKelinta(bool reset) = 0;
    virtual void GoKelintaGamePanel() = 0;
    virtual void GoKelintaMultiply(bool init) = 0;
    /// Returns the olympiad's panel.
    virtual SceneObject GoOlympic() = 0;

    // These leave the other panels as they are.
    virtual void GoLoadingPanel(bool isLoading) = 0;
    virtual void GoTimerPanel(bool isActive) = 0;
    virtual void GoOfflinePanel(bool isActive) = 0;
    virtual void GoLessonPanel() = 0;
    virtual void FeedbackToggle(bool isActive) = 0;
    virtual void ShowProfilePanel(bool isActive) = 0;
    virtual void ShowAchievementsPanel(bool isActive) = 0;
    virtual void ShowARPanel(bool isActive) = 0;
    virtual void GoKelintaStatPanel(bool isActive) = 0;
    virtual void GoKelintaShoolStatPanel(bool isActive) = 0;
    virtual void GoKelintaNewStatPanel(bool isActive, Mode mode, const std::vector<StatItem>& byDates) = 0;
    virtual void GoKelintaNewStatPanel(bool isActive, QDate day, const std::vector<Statistic>& simulatorStat,
                                       const std::vector<Statistic>& homeworkStat) = 0;

    /// Moves the loading panel's bar, whether or not the panel is shown.
    virtual void SetLoadingProgress(float progress) = 0;
    /// Sends the download while the loading panel's bar follows it from `start`; without that panel it is only sent.
    virtual Task<WebReply> FollowDownload(const WebRequest& request, float start) = 0;
    /// Gives the offline panel the text of that key, and its exit button.
    virtual void ExplainOffline(const QString& key) = 0;
    /// Shows the lesson panel with only its menu button, in the lower position.
    virtual void PrepareLessonPanel() = 0;
    virtual void ShowProfileName(const QString& name) = 0;

    /// Quits, but only for a guest.
    virtual void QuitApp() = 0;
    virtual void ResetLanguage() = 0;
    virtual void ChangeLanguage(int lang) = 0;
};
