/*
 * Finds the first Flickable among an object's items and flicks it towards its end.
 */
#include "ui/layout/ScrollEx.h"

#include <QQuickItem>

void Utils::ScrollEx::ScrollToBottom(const SceneObject& scrollView)
{
    constexpr qreal speed = 1000;
    const std::vector<QQuickItem*> items = scrollView.GetComponentsInChildren<QQuickItem>();
    const auto view = std::ranges::find_if(items, [](QQuickItem* item) { return item->inherits("QQuickFlickable"); });
    // A negative vertical velocity moves the content up. Without a Flickable nothing happens.
    if (view != items.end() && !(*view)->property("atYEnd").toBool())
        QMetaObject::invokeMethod(*view, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -speed));
}
