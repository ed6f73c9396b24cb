#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Icon.h"

enum class MonitorEventType { Send = 0, Receive = 1 };

/// How the monitor draws one kind of event. Its object name is the kind's name in lower case.
class EventIcon : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, icon, {})
    SCENE_VALUE(QColor, color, Qt::black)
};

/// A view with an icon for a kind of event.
class EventIconBase : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(Icon, icon)

public:
    void SetIcon(MonitorEventType type) const { Dress(icon, type); }

protected:
    static void Dress(Icon* image, MonitorEventType type);
};
