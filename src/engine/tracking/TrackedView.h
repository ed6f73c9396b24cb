#pragma once

#include "engine/camera/CameraFeed.h"
#include "engine/tracking/ImageTracker.h"
#include "engine/widgets/Picture.h"

/// While enabled, shows the camera's frames and keeps `anchor` on the known picture that they hold.
class TrackedView : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ImageTracker, tracker)
    SCENE_REF(Picture, screen)
    /// A node seen by a camera at the origin, in a view that lies exactly over `screen`. Hidden while nothing is found.
    SCENE_OBJECT(anchor)
    /// Cameras do not tell their lens. The figure sits right as long as the view's camera assumes the same one.
    VIEW_STATE(float, viewAngle, ViewAngle, 42)
    VIEW_STATE(float, frameAspect, FrameAspect, 16.0f / 9)
    VIEW_STATE(bool, hasCamera, HasCamera, true)
    VIEW_STATE(bool, tracking, Tracking, false)

Q_SIGNALS:
    void viewChanged();
    /// A picture has come into view.
    void found(int code);

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnPause(bool paused) override;

private:
    void Report(const std::optional<Sighting>& sighting);
    void Lose();

    std::unique_ptr<CameraFeed> _feed;
    std::optional<Sighting> _sighting;
    qint64 _searchedFrame = 0;
    int _misses = 0;
    Lifetime _searches;
};
