#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

#include <optional>

/// An attention mark that shakes once, a moment after it appears.
class NotificationIcon : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(iconImage)

public:
    void SetShown(bool shown);
    void AnimateIcon();
    void ResetScale() const { iconImage.SetLocalScale({1, 1, 1}); }

protected:
    void OnEnable() override { AnimateIcon(); }

private:
    std::optional<bool> _shown;
    Tween _shake;
};
