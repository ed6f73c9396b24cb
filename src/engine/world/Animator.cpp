/*
 * Every frame it binds to the asset that the model shows now, advances the player, copies its
 * poses to the model's parts and then raises events. Whatever starts or looks up a clip by name
 * calls Bind first, since the asset may have changed. `_starts` counts starts, so that OnFrame
 * notices when a handler has changed the clip.
 */
#include "engine/world/Animator.h"

#include "engine/core/Time.h"
#include "engine/world/ModelAsset.h"
#include "engine/world/clips/ClipPlayer.h"
#include "engine/world/nodes/GltfModel.h"

namespace {

constexpr float ReturnSeconds = 0.25f;

} // namespace

Animator::Animator(QObject* parent) : Component(parent) {}

// Defined here because the header only declares ClipPlayer, and unique_ptr needs the whole type to
// delete it.
Animator::~Animator() = default;

bool Animator::CrossFade(const QString& clip, float seconds)
{
    if (!HasClip(clip))
        return false;
    ++_starts;
    _player->Start(_asset->FindClip(clip), seconds);
    Pose();
    return true;
}

void Animator::Rebind(float fadeSeconds)
{
    if (!Bind())
        return;
    ++_starts;
    // A missing default clip gives null here, and the player then goes back to the rest pose.
    _player->Start(_asset->FindClip(defaultClip), fadeSeconds);
    Pose();
}

bool Animator::HasClip(const QString& clip)
{
    return Bind() && _asset->FindClip(clip);
}

float Animator::Length(const QString& clip)
{
    return HasClip(clip) ? _asset->FindClip(clip)->length : 0;
}

QString Animator::CurrentClip() const
{
    return _player && _player->Clip() ? _player->Clip()->name : QString();
}

float Animator::ClipTime() const
{
    return _player ? _player->Time() : 0;
}

float Animator::Curve(const QString& name) const
{
    return _player ? _player->Curve(name) : 0;
}

void Animator::OnFrame()
{
    // A clip that has ended still needs frames while its fade runs. After that the parts are left
    // alone and keep their last pose.
    if (!Bind() || (_player->HasEnded() && !_player->IsFading()))
        return;
    const bool hadEnded = _player->HasEnded();
    // A negative speed halts the clip, as the player only moves forward.
    const std::vector<QString> events = _player->Advance(std::max(speed, 0.0f) * Time::Delta());
    Pose();

    // A handler may start another clip; what is left of this one is then dropped.
    const unsigned starts = _starts;
    for (const QString& event : events)
        if (starts == _starts)
            emit keyFrame(event);
    // `hadEnded` keeps `finished` to the one frame that reaches the end, even when a long fade
    // goes on after it.
    if (starts != _starts || hadEnded || !_player->HasEnded())
        return;
    // Taken before CrossFade replaces the clip. The signal comes last, so a clip that its handler
    // plays wins over the default one.
    const QString ended = CurrentClip();
    if (ended != defaultClip)
        CrossFade(defaultClip, ReturnSeconds);
    emit finished(ended);
}

GltfModel* Animator::Model() const
{
    return qobject_cast<GltfModel*>(Object().Get());
}

/// Follows the model to the asset that it shows now. False when there is none.
bool Animator::Bind()
{
    if (const auto asset = Model() ? Model()->Asset() : nullptr; asset != _asset) {
        ++_starts;
        // The player holds a pointer to a clip inside the old asset, so it is replaced before that
        // asset is let go.
        _player = asset ? std::make_unique<ClipPlayer>(asset->Data()) : nullptr;
        _asset = asset;
        if (_player)
            _player->Start(_asset->FindClip(defaultClip), 0);
    }
    return _player != nullptr;
}

void Animator::Pose() const
{
    for (const auto& [index, pose] : _player->CurrentPoses()) {
        // The keys are node indices of the whole file; those for which the model has no part are
        // skipped.
        if (ModelPart* part = Model()->NodeAt(index)) {
            part->setPosition(pose.position);
            part->setRotation(pose.rotation);
            part->setScale(pose.scale);
        }
    }
}
