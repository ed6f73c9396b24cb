/*
 * Lights the halo while the pointer is over the gear; a press meant for the gear raises OnClicked
 * and puts the halo out.
 */
#include "app/props/ThemesGear.h"

#include "engine/input/Input.h"
#include "engine/world/Collider.h"

void ThemesGear::Clicked(const PressedObjects& components)
{
    if (!IsMeant(components))
        return;
    OnClicked.Raise();
    myRenderer.SetEnabled(false);
    if (offAfterClick)
        SetEnabled(false);
}

void ThemesGear::OnStart()
{
    myRenderer = Renderer(Object());
    myRenderer.SetEnabled(false);
    if (const auto* collider = Object().GetComponent<Collider>()) {
        connect(collider, &Collider::pointerOver, this, &ThemesGear::OnPointerOver);
        connect(collider, &Collider::pointerExited, this, &ThemesGear::OnPointerExited);
    }
}

void ThemesGear::OnPointerOver()
{
    // The collider's signals stay connected while the gear is disabled, hence the first test. An
    // interface item under the pointer also keeps the halo from lighting.
    if (IsEnabled() && Input::UiAt(Input::PointerPosition()).empty())
        myRenderer.SetEnabled(true);
}

void ThemesGear::OnPointerExited()
{
    if (IsEnabled())
        myRenderer.SetEnabled(false);
}
