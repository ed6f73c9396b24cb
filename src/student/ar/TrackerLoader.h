#pragma once

#include "engine/tracking/ImageTracker.h"

#include <QHash>

/// Starts the image tracker when the camera is first switched on, and teaches it the pictures of the pupil's cards.
class TrackerLoader : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ImageTracker, tracker)

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    /// The codes whose pictures have been asked for, and whether they have come.
    QHash<int, bool> _pictures;
};
