#include "engine/input/Input.h"

#include "engine/scene/Stage.h"

#include <QQuickWindow>
#include <QtQuick/private/qquickitem_p.h>

#include <deque>
#include <set>

namespace {

struct Change
{
    enum class Kind { Move, Press, Release, KeyPress, KeyRelease } kind;
    QPointF position;
    int key = 0;
    std::vector<SceneObject> ui;
};

struct FrameState
{
    bool down = false;
    bool up = false;
    QPointF delta;
    float wheel = 0;
    std::set<int> keysDown;
    std::set<int> keysUp;
};

struct State
{
    std::deque<Change> waiting;
    float waitingWheel = 0;
    FrameState frame;
    QPointF position;
    std::vector<SceneObject> pressedUi;
    std::set<int> keysHeld;
    int finger = -1;
    bool held = false;
    bool isTouch = false;
    bool multiTouch = true;
} state;

void CollectUi(QQuickItem* item, QPointF scenePosition, std::vector<SceneObject>& found)
{
    const bool inside = item->contains(item->mapFromScene(scenePosition));
    if (!item->isVisible() || (item->clip() && !inside))
        return;
    const QList<QQuickItem*> children = QQuickItemPrivate::get(item)->paintOrderChildItems();
    std::for_each(children.rbegin(), children.rend(), [&](auto* child) { CollectUi(child, scenePosition, found); });

    // Qt's texts and 3D views accept presses only to pass them on.
    const bool passesOn = item->inherits("QQuickText") || item->inherits("QQuick3DViewport");
    if (inside && item->isEnabled() && item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !passesOn)
        found.emplace_back(item);
}

void RecordPointer(Change::Kind kind, QPointF scenePosition, bool isTouch)
{
    state.isTouch = isTouch;
    Change change{kind, Stage::Get().mapFromScene(scenePosition)};
    if (kind == Change::Kind::Press)
        change.ui = Input::UiAt(change.position);
    state.waiting.push_back(std::move(change));
}

void RecordMouse(const QMouseEvent& event, Change::Kind kind)
{
    const bool isPrimary = kind == Change::Kind::Move || event.button() == Qt::LeftButton;
    if (isPrimary && event.deviceType() != QInputDevice::DeviceType::TouchScreen)
        RecordPointer(kind, event.scenePosition(), false);
}

/// Whether the event is about the first finger.
bool RecordTouch(const QTouchEvent& event)
{
    bool isPrimary = false;
    for (const QEventPoint& point : event.points()) {
        if (state.finger < 0 && point.state() == QEventPoint::Pressed)
            state.finger = point.id();
        if (point.id() != state.finger || point.state() == QEventPoint::Stationary)
            continue;
        isPrimary = true;
        const auto kind = point.state() == QEventPoint::Pressed    ? Change::Kind::Press
                          : point.state() == QEventPoint::Released ? Change::Kind::Release
                                                                   : Change::Kind::Move;
        RecordPointer(kind, point.scenePosition(), true);
        if (kind == Change::Kind::Release)
            state.finger = -1;
    }
    return isPrimary;
}

void RecordKey(const QKeyEvent& event, Change::Kind kind)
{
    if (!event.isAutoRepeat())
        state.waiting.push_back({kind, {}, event.key()});
}

void Apply(Change change)
{
    if (change.kind == Change::Kind::KeyPress) {
        state.frame.keysDown.insert(change.key);
        state.keysHeld.insert(change.key);
    } else if (change.kind == Change::Kind::KeyRelease) {
        state.frame.keysUp.insert(change.key);
        state.keysHeld.erase(change.key);
    } else {
        state.frame.delta += change.position - std::exchange(state.position, change.position);
    }

    if (change.kind == Change::Kind::Press) {
        state.frame.down = state.held = true;
        state.frame.delta = {};
        state.pressedUi = std::move(change.ui);
    } else if (change.kind == Change::Kind::Release) {
        state.frame.up = std::exchange(state.held, false);
    }
}

} // namespace

bool Input::PointerDown()
{
    return state.frame.down;
}
bool Input::PointerUp()
{
    return state.frame.up;
}
bool Input::PointerHeld()
{
    return state.held;
}
QPointF Input::PointerPosition()
{
    return state.position;
}
QPointF Input::PointerDelta()
{
    return state.frame.delta;
}
bool Input::IsTouch()
{
    return state.isTouch;
}
float Input::Wheel()
{
    return state.frame.wheel;
}
std::vector<SceneObject> Input::PressedUi()
{
    return state.pressedUi;
}
bool Input::KeyDown(Qt::Key key)
{
    return state.frame.keysDown.contains(key);
}
bool Input::KeyUp(Qt::Key key)
{
    return state.frame.keysUp.contains(key);
}
bool Input::KeyHeld(Qt::Key key)
{
    return state.keysHeld.contains(key);
}
bool Input::AnyKeyDown()
{
    return state.frame.down || !state.frame.keysDown.empty();
}
void Input::SetMultiTouch(bool enabled)
{
    state.multiTouch = enabled;
}

std::vector<SceneObject> Input::UiAt(QPointF position)
{
    std::vector<SceneObject> found;
    CollectUi(&Stage::Get(), Stage::Get().mapToScene(position), found);
    return found;
}

SceneObject Input::Selected()
{
    const QQuickWindow* window = Stage::Get().window();
    return window && window->activeFocusItem() != window->contentItem() ? window->activeFocusItem() : nullptr;
}

bool Input::IsTyping()
{
    const QQuickItem* item = Selected().Item();
    return item && item->isVisible() && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

bool Input::Record(const QEvent& event)
{
    using Kind = Change::Kind;
    switch (event.type()) {
    case QEvent::MouseButtonPress: RecordMouse(static_cast<const QMouseEvent&>(event), Kind::Press); break;
    case QEvent::MouseButtonRelease: RecordMouse(static_cast<const QMouseEvent&>(event), Kind::Release); break;
    case QEvent::MouseMove: RecordMouse(static_cast<const QMouseEvent&>(event), Kind::Move); break;
    case QEvent::KeyPress: RecordKey(static_cast<const QKeyEvent&>(event), Kind::KeyPress); break;
    case QEvent::KeyRelease: RecordKey(static_cast<const QKeyEvent&>(event), Kind::KeyRelease); break;
    case QEvent::Wheel:
        state.waitingWheel += float(static_cast<const QWheelEvent&>(event).angleDelta().y()) / 120;
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: return !RecordTouch(static_cast<const QTouchEvent&>(event)) && !state.multiTouch;
    case QEvent::TouchCancel:
    case QEvent::FocusOut:
        // The matching releases will go elsewhere.
        state.finger = -1;
        state.keysHeld.clear();
        state.waiting.push_back({Kind::Release, state.position});
        break;
    default: break;
    }
    return false;
}

void Input::BeginFrame()
{
    state.frame = {.wheel = std::exchange(state.waitingWheel, 0)};
    while (!state.waiting.empty()) {
        // What follows a press or a release, or repeats a key, waits for the next frame, so that none is missed.
        const Change& next = state.waiting.front();
        const bool repeatsKey = next.kind == Change::Kind::KeyPress && state.frame.keysDown.contains(next.key);
        if (repeatsKey || state.frame.down || state.frame.up)
            return;
        Apply(std::move(state.waiting.front()));
        state.waiting.pop_front();
    }
}
