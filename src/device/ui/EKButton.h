#pragma once

#include "device/ui/NotificationIcon.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

/// The button beside the user's name that shows whether their abacus is connected, and opens the device picker.
class EKButton : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, userName)
    /// The pictures for no saved device, a saved one that is not connected, and a connected one.
    SCENE_VALUE(QString, noEKelinta, {})
    SCENE_VALUE(QString, errorEKelinta, {})
    SCENE_VALUE(QString, normalEKelinta, {})
    SCENE_REF(Picture, iconImage)
    SCENE_REF(NotificationIcon, notification)

public:
    void SetUserName(const QString& name) const;
    Q_INVOKABLE void OpenSettings() const { ShowSettings(); }
    static void ShowSettings();

protected:
    void OnFrame() override;
};
