#pragma once

#include "app/props/Clickable.h"
#include "engine/world/Renderer.h"

/// The gear that opens the topic chooser. The mesh of its own object is the halo shown under the pointer.
class ThemesGear : public Clickable
{
    Q_OBJECT
    QML_ELEMENT
    /// The gear disables itself when pressed, until the chooser enables it again.
    SCENE_VALUE(bool, offAfterClick, true)

public:
    Event<> OnClicked;

protected:
    void Clicked(const PressedObjects& components) override;
    void OnStart() override;

private:
    void OnPointerOver();
    void OnPointerExited();

    Renderer myRenderer;
};
