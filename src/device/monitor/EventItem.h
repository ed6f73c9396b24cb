#pragma once

#include "device/monitor/EventIconBase.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"

/// The mark of one frame in a monitor row's strip.
class EventItem : public EventIconBase
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, eventCode)
    SCENE_VALUE(float, fullWidth, 60.0f)

public:
    void Init(MonitorEventType type, const QString& code) const
    {
        constexpr float GrowSeconds = 0.5f;
        SetIcon(type);
        eventCode->SetText(code);
        QQuickItem* mark = Object().Item();
        mark->setWidth(IsActiveAndEnabled() ? 0 : fullWidth);
        Tween::Property(mark, "width", fullWidth, GrowSeconds).InRealTime();
    }
};
