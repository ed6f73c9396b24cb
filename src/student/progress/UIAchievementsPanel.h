#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "net/records/Awards.h"

/// Slides the achievements panel in, and out again.
class AchievementsPanelAnimator : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// 0 out of sight, 1 in place.
    VIEW_STATE(float, progress, Progress, 0)

public:
    void Show();
    void Hide();

    bool isShowing = false;
    /// The slide out has ended.
    Event<> onHidden;

Q_SIGNALS:
    void viewChanged();

protected:
    void OnDisable() override;

private:
    Tween Slide(float from, float to);
};

/// The pupil's award counters and bracelets. It slides in whenever the panel switcher shows it.
class UIAchievementsPanel : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(AchievementsPanelAnimator, animator)
    SCENE_OBJECT(achievementsBtn)
    SCENE_REF(Label, olympicCountText)
    SCENE_REF(Label, homeworkDoneText)
    SCENE_REF(Label, actionsText)
    SCENE_OBJECTS(bracelets)

public:
    void Show();
    Q_INVOKABLE void Close() { animator->Hide(); }
    Q_INVOKABLE void Toggle() { animator->isShowing ? Close() : Show(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { ToggleButtons(false); }

private:
    void OnAwardsLoaded(const std::optional<Awards>& awards);
    void Display(const Awards& awards);
    void ToggleButtons(bool flag);

    std::optional<QString> _lastUserId;
};
