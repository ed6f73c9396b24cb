#pragma once

#include "app/roles/PanelRoles.h"
#include "device/ui/EKButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

/// The strip with the user's name: beside it a pupil has the electronic abacus's button, a guest a picture.
class UIProfilePanel : public Component, public IProfilePanel
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, userName)
    SCENE_REF(Picture, userImage)
    SCENE_REF(EKButton, ekButton)
    VIEW_STATE(bool, hasDeviceButton, HasDeviceButton, false)

public:
    void SetUserName(const QString& name) override;
    void SetUserPicture(const QImage& picture) override { userImage->SetImage(picture); }

Q_SIGNALS:
    void viewChanged();

protected:
    void OnEnable() override;
};
