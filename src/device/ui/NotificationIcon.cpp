#include "device/ui/NotificationIcon.h"

#include <numbers>

namespace {

constexpr float PauseSeconds = 2.0f;
constexpr float ShakeSeconds = 1.0f;
constexpr float Swings = 5.0f;
constexpr float Strength = 0.6f;

} // namespace

void NotificationIcon::SetShown(bool shown)
{
    if (std::exchange(_shown, shown) == shown)
        return;
    iconImage.SetActive(shown);
    if (shown)
        AnimateIcon();
    else
        _shake.Kill();
}

void NotificationIcon::AnimateIcon()
{
    _shake.Kill();
    ResetScale();
    const auto shake = [this](float progress) {
        const float scale = 1 + Strength * (1 - progress) * std::sin(progress * Swings * std::numbers::pi_v<float>);
        iconImage.SetLocalScale({scale, scale, scale});
    };
    _shake = Tween::To(this, ShakeSeconds, shake).Ease(QEasingCurve::Linear).Delay(PauseSeconds);
}
