#pragma once

#include "engine/core/Component.h"

/// The ears: while none is enabled, clips run their course unheard.
class AudioListener : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    ~AudioListener() override;

    /// Scales all sound, from 0 to 1.
    static float Volume();
    static void SetVolume(float volume);

protected:
    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }

private:
    void Listen(bool listens);

    bool _listens = false;
};
