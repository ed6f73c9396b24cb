#pragma once

#include "engine/core/Component.h"

#include <memory>

class ModelAsset;

/// Shows the figure of the card that the camera has recognised, or a lock on a card that the pupil does not own.
class ARManager : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// The node on the tracked card.
    SCENE_OBJECT(animations)
    SCENE_OBJECT(loading)
    SCENE_OBJECT(lockObject)
    /// A `GltfModel` with an `Animator`. A bundle gives it only a model and clips.
    SCENE_TEMPLATE(figure)

public:
    /// A test, like a run without a session, takes a built-in figure.
    void LoadAnimation(int numericValue, bool isTest);
    void FinishedLoadingAnimation(const std::shared_ptr<const ModelAsset>& bundle);

    SceneObject currentAnimation;

protected:
    void OnDisable() override { Unload(); }

private:
    /// Also gives up a download that is still on its way.
    void Unload();

    std::shared_ptr<const ModelAsset> currentBundle;
    Lifetime _download;
};
