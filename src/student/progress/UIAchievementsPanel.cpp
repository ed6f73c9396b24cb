/*
 * Slides the pupil's awards in and out and fills them from a server reply. Show starts the slide,
 * activates the panel and sends the request. Close merely starts the slide out; the panel switcher
 * hides the panel once onHidden is raised.
 */
#include "student/progress/UIAchievementsPanel.h"

#include "app/roles/IPanelSwitcher.h"
#include "app/roles/PanelRoles.h"
#include "app/session/Session.h"
#include "net/api/UserApi.h"

namespace {

constexpr float SlideTime = 0.35f;
constexpr float UnearnedOpacity = 0.5f;

} // namespace

void AchievementsPanelAnimator::Show()
{
    isShowing = true;
    Slide(0, 1);
}

void AchievementsPanelAnimator::Hide()
{
    isShowing = false;
    Slide(1, 0).Ease(QEasingCurve::InQuad).OnComplete({this, [this] { onHidden.Raise(); }});
}

void AchievementsPanelAnimator::OnDisable()
{
    isShowing = false;
    Tween::KillAll(this);
}

Tween AchievementsPanelAnimator::Slide(float from, float to)
{
    // A Show during a Hide would otherwise leave two tweens writing progress, and the old one
    // could still raise onHidden.
    Tween::KillAll(this);
    SetProgress(from);
    return Tween::Value(this, from, to, SlideTime, [this](float progress) { SetProgress(progress); });
}

void UIAchievementsPanel::OnCreate()
{
    animator->onHidden.Subscribe([] { Singleton<IPanelSwitcher>::I()->ShowAchievementsPanel(false); });
}

void UIAchievementsPanel::OnEnable()
{
    // Blanks the numbers while the reply is awaited if they belong to another user, or if no load
    // has succeeded yet.
    if (Session::I()->UserId != _lastUserId)
        Display({});
    // Show sets isShowing before it activates the object, so an OnEnable caused by that does not
    // start a second Show.
    if (!animator->isShowing)
        Show();
}

void UIAchievementsPanel::Show()
{
    ToggleButtons(true);
    animator->Show();
    SetActive(true);
    UserApi::GetAwards({this, &UIAchievementsPanel::OnAwardsLoaded});
}

void UIAchievementsPanel::OnAwardsLoaded(const std::optional<Awards>& awards)
{
    if (awards)
        _lastUserId = Session::I()->UserId;
    Display(awards.value_or(Awards()));
}

void UIAchievementsPanel::Display(const Awards& awards)
{
    olympicCountText->SetText(QString::number(awards.olympic_wins));
    homeworkDoneText->SetText(QString::number(awards.cycles_over_50));
    actionsText->SetText(QString::number(awards.correct_actions));
    // With a count of 2, bracelets 0 and 1 are opaque and the others half transparent.
    for (int i = 0; i < std::ssize(bracelets); ++i)
        bracelets[i].SetOpacity(i < awards.bracelet_count ? 1 : UnearnedOpacity);
}

void UIAchievementsPanel::ToggleButtons(bool flag)
{
    achievementsBtn.SetActive(flag);
    if (auto* menu = Singleton<IAchievementsButton>::I())
        menu->ShowAchievementsButton(!flag);
}
