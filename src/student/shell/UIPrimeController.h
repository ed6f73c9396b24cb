#pragma once

#include "app/roles/IPanelSwitcher.h"
#include "net/rest/ApiRoles.h"

/// The one switcher between the student app's panels. A panel joins it by carrying a ShellPanel.
class UIPrimeController : public Component,
                          public Singleton<UIPrimeController>,
                          public IPanelSwitcher,
                          public IPanelShell
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// While set, hiding all panels leaves the confirmation dialog alone.
    static inline bool needConfirmPanel = false;

    static void GoConfirmPanel(Action yes, Action no = {}, const QString& text = {}, const QString& yesButtonText = {});

    void UpdateActiveAll(bool isActive) override;

    void GoGreetings() override;
    void GoEmpty() override;
    void GoUserTypePanel() override;
    void GoAuthorizationPanel() override;
    void GoGameTypePanel() override;
    void GoBankPanel() override;
    void GoHomeworkPanel() override;
    void GoMap() override;
    void GoSchool() override;
    void GoGuessNumber() override;
    void GoKelinta(bool reset) override;
    void GoKelintaGamePanel() override;
    void GoKelintaMultiply(bool init) override;
    SceneObject GoOlympic() override;

    void GoLoadingPanel(bool isLoading) override;
    void GoTimerPanel(bool isActive) override;
    void GoOfflinePanel(bool isActive) override;
    void GoLessonPanel() override;
    Q_INVOKABLE void FeedbackToggle(bool isActive) override;
    void ShowProfilePanel(bool isActive) override;
    Q_INVOKABLE void ShowAchievementsPanel(bool isActive) override;
    void ShowARPanel(bool isActive) override;
    Q_INVOKABLE void GoKelintaStatPanel(bool isActive) override;
    void GoKelintaShoolStatPanel(bool isActive) override;
    void GoKelintaNewStatPanel(bool isActive, Mode mode, const std::vector<StatItem>& byDates) override;
    void GoKelintaNewStatPanel(bool isActive, QDate day, const std::vector<Statistic>& simulatorStat,
                               const std::vector<Statistic>& homeworkStat) override;

    void SetLoadingProgress(float progress) override;
    Task<WebReply> FollowDownload(const WebRequest& request, float start) override;
    void ExplainOffline(const QString& key) override;
    void PrepareLessonPanel() override;
    void ShowProfileName(const QString& name) override;

    Q_INVOKABLE void QuitApp() override;
    void ResetLanguage() override;
    Q_INVOKABLE void ChangeLanguage(int lang) override;

    void SetNeedConfirmPanel(bool needed) override { needConfirmPanel = needed; }

protected:
    void OnStart() override { GoTimerPanel(false); }

private:
    void ShowOnly(PanelId panel);
    /// Clears the screen for a panel of the room, which has the profile strip above it.
    void ClearForRoom(bool withArEntry);
};
