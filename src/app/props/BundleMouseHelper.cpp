/*
 * Passes the collider's pointer signals on as this component's own, by connecting signal to signal
 * once on creation; a pointerClicked, for example, comes out as mouseUpAsButton.
 */
#include "app/props/BundleMouseHelper.h"

#include "engine/world/Collider.h"

namespace Utils::BundleHelper {

void BundleMouseHelper::OnCreate()
{
    const auto* collider = Object().GetComponent<Collider>();
    // An object without a collider is accepted: nothing is connected and the signals stay silent.
    if (!collider)
        return;
    connect(collider, &Collider::pointerPressed, this, &BundleMouseHelper::mouseDown);
    connect(collider, &Collider::pointerReleased, this, &BundleMouseHelper::mouseUp);
    connect(collider, &Collider::pointerEntered, this, &BundleMouseHelper::mouseEnter);
    connect(collider, &Collider::pointerExited, this, &BundleMouseHelper::mouseExit);
    connect(collider, &Collider::pointerOver, this, &BundleMouseHelper::mouseOver);
    connect(collider, &Collider::pointerDragged, this, &BundleMouseHelper::mouseDrag);
    connect(collider, &Collider::pointerClicked, this, &BundleMouseHelper::mouseUpAsButton);
}

} // namespace Utils::BundleHelper
