#pragma once

#include <QQmlProperty>
#include <QQuickItem>

/// Sets how far one side of an anchored item lies inside its anchor. The other sides stay.
namespace Utils::RectTransformEx {

inline void SetLeft(QQuickItem* rt, float left)
{
    QQmlProperty::write(rt, "anchors.leftMargin", left);
}

inline void SetRight(QQuickItem* rt, float right)
{
    QQmlProperty::write(rt, "anchors.rightMargin", right);
}

inline void SetTop(QQuickItem* rt, float top)
{
    QQmlProperty::write(rt, "anchors.topMargin", top);
}

inline void SetBottom(QQuickItem* rt, float bottom)
{
    QQmlProperty::write(rt, "anchors.bottomMargin", bottom);
}

} // namespace Utils::RectTransformEx

namespace RectTransformEx = Utils::RectTransformEx;
