#pragma once

#include "engine/core/SceneProperties.h"

#include <QtQml/qqmlregistration.h>

namespace ScreenFormats {
Q_NAMESPACE
QML_NAMED_ELEMENT(ScreenFormat)

enum class ScreenFormat { Default = 0, Square = 1 };
Q_ENUM_NS(ScreenFormat)

} // namespace ScreenFormats

using ScreenFormats::ScreenFormat;

/// The node whose pose the camera takes on screens of one format.
class RatioPlacePair : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(ScreenFormats::ScreenFormat, ratio, ScreenFormat::Default)
    SCENE_OBJECT(place)
};

/// The poses of one named place. Scenes declare it through `Framing`.
class CameraPlaces : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(RatioPlacePair, ratio2places)

public:
    /// The first pose stands in for a missing one; absent when there is none at all.
    SceneObject GetByRatio(ScreenFormat ratio) const
    {
        for (const auto& pair : ratio2places) {
            if (pair->ratio == ratio && pair->place)
                return pair->place;
        }
        return ratio2places.empty() ? SceneObject() : ratio2places.front()->place;
    }
};
