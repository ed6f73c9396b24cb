#pragma once

#include <QColor>

#include "engine/core/Component.h"

/// A burst of small tumbling flakes around its node: sparks, leaves, confetti. They fly in the node's space.
class ParticleSystem : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, count, 60)
    SCENE_VALUE(float, lifetime, 1.2f)
    /// The flakes start within `radius` and fly apart at up to `speed`, on top of `drift`.
    SCENE_VALUE(float, radius, 0)
    SCENE_VALUE(float, speed, 2)
    SCENE_VALUE(QVector3D, drift, {})
    SCENE_VALUE(float, gravity, 1.5f)
    /// The share of its speed that a flake loses in a second, roughly.
    SCENE_VALUE(float, drag, 1.5f)
    SCENE_VALUE(float, size, 0.05f)
    SCENE_VALUE(QVariantList, colors, {})
    SCENE_VALUE(bool, playOnStart, false)
    /// The node is destroyed when the last flake has gone.
    SCENE_VALUE(bool, destroyWhenDone, false)

public:
    using Component::Component;

    /// Adds a burst to what is still in the air.
    Q_INVOKABLE void Play();
    bool IsPlaying() const { return !_flakes.empty(); }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    struct Flake
    {
        QVector3D position;
        QVector3D velocity;
        QVector3D spinAxis;
        QColor color;
        float lifetime = 0;
        float age = 0;
    };

    void Draw();

    std::vector<Flake> _flakes;
    QPointer<QObject> _surface;
};
