#pragma once

#include "engine/core/Event.h"
#include "engine/core/SceneProperties.h"
#include "engine/widgets/Theme.h"

/// A widget's state as a QML property `name`, with `Name()`, `SetName()` and the signal `changed`.
#define WIDGET_STATE(Type, name, Name, initial)                                                                        \
    Q_PROPERTY(Type name READ Name WRITE Set##Name NOTIFY changed)                                                     \
    STATE_FIELD(Type, name, Name, initial)                                                                             \
    void Set##Name(const Type& value)                                                                                  \
    {                                                                                                                  \
        Change(_##name, value);                                                                                        \
    }

/// The behaviour of a control. Its looks are the QML file of the same name, whose root is the type "<Name>Base".
class Widget : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    SceneObject Object() { return this; }
    void SetActive(bool active) { Object().SetActive(active); }
    bool IsActive() { return Object().IsActive(); }

    bool IsInteractable() const { return isEnabled(); }
    void SetInteractable(bool interactable) { setEnabled(interactable); }

Q_SIGNALS:
    void changed();

protected:
    template <class T>
    bool Change(T& member, const T& value)
    {
        if (member == value)
            return false;
        member = value;
        Q_EMIT changed();
        return true;
    }
};
