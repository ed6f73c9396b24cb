#pragma once

#include "engine/core/Singleton.h"

#include <QImage>

/// The hooks for a social network. None is connected, so they return at once.
class SocialManager : public Component, public Singleton<SocialManager>
{
    Q_OBJECT
    QML_ELEMENT
    // Files of content/pictures.
    SCENE_VALUE(QString, defaultProfileIcon, {})
    SCENE_VALUE(QString, defaultGuestAvatar, {})
    SCENE_VALUE(QString, defaultProfileAvatar, {})

public:
    bool IsFBActive() const { return isFBActive; }

    void FBInit() {}
    void OnFBInitComplete() {}
    void FBLogin() {}
    Routine FBLoginRoutine() { co_return; }
    void FBLogAppEvent() {}
    void RequestProfileData() {}
    void UpdateAvatar() {}
    void Share() {}

    /// `avatar` goes on the profile badge, `icon` on the settings layer.
    static void SetAvatar(const QImage& avatar, const QImage& icon);

    bool savedIdAndToken = false;

private:
    bool isFBActive = false;
};
