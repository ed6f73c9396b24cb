#include "app/props/EventManager.h"

#include "app/camera/SceneCamera.h"
#include "engine/input/Input.h"
#include "engine/world/Physics.h"

void EventManager::DispatchPress()
{
    if (!Input::PointerDown())
        return;
    const QPointF position = Input::PointerPosition();
    std::optional<RaycastHit> hit;
    if (const Camera& camera = SceneCamera::MainCamera)
        hit = Physics::Raycast(camera.ScreenPointToRay(position), Physics::Unlimited, WorldLayerMask);
    OnClick(position, hit ? hit->object : SceneObject());
}

void EventManager::OnClick(QPointF eventPosition, const SceneObject& component)
{
    // A widget may have hidden itself on this very press, which must not then fall through to the world.
    PressedObjects pressed = Input::PointerDown() ? Input::PressedUi() : Input::UiAt(eventPosition);
    if (pressed.empty() && component)
        pressed.push_back(component);
    _selected = pressed.empty() ? SceneObject() : pressed.front();
    OnFocusChange.Raise(pressed);
}
