/*
 * Works out node poses from a clip's keys. Start notes the present poses as the origin of a fade,
 * Advance moves the time and gathers the events passed, and both end in Sample, which computes
 * every pose anew from the rest pose, the tracks and the fade.
 */
#include "engine/world/clips/ClipPlayer.h"

#include <cmath>

using namespace ModelData;

namespace {

/// The keys on either side of a time, and how far the time lies between them.
struct Between
{
    QVector4D before;
    QVector4D after;
    float share = 0;

    QVector3D Vector() const { return (before + (after - before) * share).toVector3D(); }
    QQuaternion Rotation() const
    {
        return QQuaternion::slerp(QQuaternion(before), QQuaternion(after), share).normalized();
    }
};

Between Locate(const Keys& keys, float time)
{
    // The first key later than `time`; the times must ascend and not be empty. With keys at 0, 1
    // and 2, a time of 1.25 gives 2, hence the keys 1 and 2 and a share of 0.25.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(keys.times, time) - keys.times.begin());
    if (next == 0)
        return {keys.values.front(), keys.values.front()};
    // Past the last key, or with stepped keys, the earlier value holds.
    if (next == keys.times.size() || keys.stepped)
        return {keys.values[next - 1], keys.values[next - 1]};
    const float start = keys.times[next - 1];
    return {keys.values[next - 1], keys.values[next], (time - start) / (keys.times[next] - start)};
}

Pose Blend(const Pose& from, const Pose& to, float share)
{
    return {from.position + (to.position - from.position) * share,
            QQuaternion::slerp(from.rotation, to.rotation, share), from.scale + (to.scale - from.scale) * share};
}

} // namespace

void ClipPlayer::Start(const ModelData::Clip* clip, float fadeSeconds)
{
    // Nodes that the old clip does not move are at rest by now and can go. During a fade they may
    // still be on their way, so all are kept.
    if (!IsFading()) {
        std::erase_if(_poses, [this](const auto& entry) {
            return !_clip || std::ranges::find(_clip->tracks, entry.first, &Track::node) == _clip->tracks.end();
        });
    }
    if (clip)
        for (const Track& track : clip->tracks)
            _poses.try_emplace(track.node, _model.nodes[static_cast<size_t>(track.node)].pose);
    // Must come before Sample, which overwrites the poses.
    _from = _poses;
    _clip = clip;
    _time = _faded = 0;
    _nextEvent = 0;
    _fadeSeconds = fadeSeconds;
    Sample();
}

std::vector<QString> ClipPlayer::Advance(float seconds)
{
    std::vector<QString> passed;
    const auto collect = [&] {
        while (_nextEvent < _clip->events.size() && _clip->events[_nextEvent].time <= _time)
            passed.push_back(_clip->events[_nextEvent++].name);
    };
    // Counts without a clip too, so that a fade to the rest pose can finish.
    _faded += seconds;
    if (_clip) {
        _time += seconds;
        collect();
        // The events up to the end have been gathered above; those after the restart follow. With
        // a length of 2, a step from 1.9 to 2.2 passes an event at 1.95, then one at 0.1.
        if (_clip->loop && _clip->length > 0 && _time >= _clip->length) {
            _time = std::fmod(_time, _clip->length);
            _nextEvent = 0;
            collect();
        }
        // A clip that does not loop stops at its end and holds its last pose.
        _time = std::min(_time, _clip->length);
    }
    Sample();
    return passed;
}

float ClipPlayer::Curve(const QString& name) const
{
    if (!_clip || !_clip->curves.contains(name))
        return 0;
    return Locate(_clip->curves.at(name), _time).Vector().x();
}

void ClipPlayer::Sample()
{
    // Whatever the clip does not move thus returns to rest, even if an earlier clip had moved it.
    for (auto& [node, pose] : _poses)
        pose = _model.nodes[static_cast<size_t>(node)].pose;
    for (const Track& track : _clip ? std::span(_clip->tracks) : std::span<const Track>()) {
        const Between keys = Locate(track, _time);
        Pose& pose = _poses[track.node];
        switch (track.path) {
        case Path::Position: pose.position = keys.Vector(); break;
        case Path::Rotation: pose.rotation = keys.Rotation(); break;
        case Path::Scale: pose.scale = keys.Vector(); break;
        }
    }
    if (IsFading())
        for (auto& [node, pose] : _poses)
            pose = Blend(_from[node], pose, _faded / _fadeSeconds);
}
