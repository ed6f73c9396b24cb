#pragma once

#include "engine/core/Component.h"

namespace Utils::BundleHelper {

/// Relays what the pointer does to the object's collider, for objects that come in a bundle: `onMouseDown: ...`.
class BundleMouseHelper : public Component
{
    Q_OBJECT
    QML_ELEMENT

Q_SIGNALS:
    void mouseDown();
    void mouseUp();
    void mouseEnter();
    void mouseExit();
    void mouseOver();
    void mouseDrag();
    void mouseUpAsButton();

protected:
    void OnCreate() override;
};

} // namespace Utils::BundleHelper
