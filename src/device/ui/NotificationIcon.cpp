#include "device/ui/NotificationIcon.h"

#include "engine/core/Random.h"

#include <QtMath>

#include <cmath>

namespace {

constexpr float PauseSeconds = 2.0f;
constexpr float ShakeSeconds = 1.0f;

/// How far the scale swings at first, how many swings a second, and by how many degrees each swing may stray from
/// straight back across the rest. A mark's scale is the same on both axes, so a swing that strays goes less far.
struct Shake
{
    float strength;
    float vibrato;
    float randomness;
};
constexpr Shake Attention{1.0f, 5.0f, 90.0f};

/// The offsets of the scale that the shake passes through, from rest back to rest, each swing shorter than the last.
std::vector<float> SwingsOf(const Shake& shake, float seconds)
{
    const int swings = std::max(1, qRound(shake.vibrato * seconds));
    std::vector<float> points{0};
    for (int i = 0; i < swings; ++i) {
        const float reach = shake.strength * static_cast<float>(swings - i) / static_cast<float>(swings);
        const float angle = 180.0f * static_cast<float>(i) + Random::Range(-shake.randomness, shake.randomness);
        points.push_back(reach * std::cos(qDegreesToRadians(angle)));
    }
    points.push_back(0);
    return points;
}

float Along(const std::vector<float>& points, float progress)
{
    const float position = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    const auto from = std::min(static_cast<size_t>(position), points.size() - 2);
    return std::lerp(points[from], points[from + 1], position - static_cast<float>(from));
}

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
    _shake.Complete();
    const auto shake = [this, points = SwingsOf(Attention, ShakeSeconds)](float progress) {
        const float scale = 1 + Along(points, progress);
        iconImage.SetLocalScale({scale, scale, scale});
    };
    _shake = Tween::To(this, ShakeSeconds, shake)
                 .Ease(QEasingCurve::Linear)
                 .Delay(PauseSeconds)
                 .OnComplete({this, [this] { ResetScale(); }});
}
