#pragma once

#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <QQuaternion>

#include <cmath>

/// Turns the map's sky, which is the object that carries it.
class MapProgress : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float DegreesPerSecond = 10;

    void UpdateSkybox()
    {
        _rotation = std::fmod(_rotation + Time::Delta() * DegreesPerSecond, 360.0f);
        Object().SetLocalRotation(QQuaternion::fromAxisAndAngle(0, 1, 0, _rotation));
    }

protected:
    void OnFrame() override { UpdateSkybox(); }

private:
    float _rotation = 0;
};
