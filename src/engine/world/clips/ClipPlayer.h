#pragma once

#include <span>

#include "engine/world/gltf/ModelData.h"

/// The arithmetic of playing one model's clips: time, cross-fade, poses and key-frame events. It moves nothing itself.
class ClipPlayer
{
public:
    using Poses = std::map<int, ModelData::Pose>;

    /// `model` must outlive the player.
    explicit ClipPlayer(const ModelData::Model& model) : _model(model) {}

    /// Starts `clip`, or the rest pose for null, blending from the present pose over `fadeSeconds`.
    void Start(const ModelData::Clip* clip, float fadeSeconds);
    /// Moves on and gives the key-frame events passed on the way.
    std::vector<QString> Advance(float seconds);

    const ModelData::Clip* Clip() const { return _clip; }
    float Time() const { return _time; }
    bool HasEnded() const { return !_clip || (!_clip->loop && _time >= _clip->length); }
    bool IsFading() const { return _faded < _fadeSeconds; }
    /// By node index: the nodes that the clip moves, and those that are on their way back to rest.
    const Poses& CurrentPoses() const { return _poses; }
    float Curve(const QString& name) const;

private:
    void Sample();

    const ModelData::Model& _model;
    const ModelData::Clip* _clip = nullptr;
    float _time = 0;
    size_t _nextEvent = 0;
    float _fadeSeconds = 0;
    float _faded = 0;
    Poses _from;
    Poses _poses;
};
