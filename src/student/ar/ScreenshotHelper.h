#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Picture.h"

/// Takes a photo of the AR view without its buttons, shows it, and shares it.
class ScreenshotHelper : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(photoViewer)
    SCENE_OBJECT(landscapeButton)
    SCENE_OBJECT(portraitButton)
    SCENE_REF(Picture, photo)
    /// Kept out of the photo, and shown only in it.
    SCENE_OBJECTS(hideObjects)
    SCENE_OBJECTS(showObjects)
    /// The photo's width over its height, for the viewer's frame.
    VIEW_STATE(float, aspectRatio, AspectRatio, 1)

public:
    Q_INVOKABLE void OnPhoto();
    Q_INVOKABLE void Share() const;
    Q_INVOKABLE void OnHidePhoto();

    using Component::SetActive;
    static void SetActive(const std::vector<SceneObject>& objects, bool flag);

Q_SIGNALS:
    void viewChanged();

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Routine Capture();
    void SetPhotoActive(bool active);

    QImage currentScreenshoot;
    bool photoActive = false;
    std::vector<SceneObject> _deviceOverlays;
    /// Those of them that were shown before the photo.
    std::vector<SceneObject> _hiddenOverlays;
};
