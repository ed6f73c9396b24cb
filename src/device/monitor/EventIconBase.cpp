#include "device/monitor/EventIconBase.h"

#include "device/monitor/EKMonitor.h"

void EventIconBase::Dress(Icon* image, MonitorEventType type)
{
    const EventIcon* look = EKMonitor::I() ? EKMonitor::I()->GetEventIcon(type) : nullptr;
    if (!image || !look)
        return;
    image->SetName(look->icon);
    image->SetColor(look->color);
}
