#pragma once

#include "engine/core/Component.h"

#include <QQuickItem>

namespace Components {

/// Keeps the item that carries it tall enough for its lowest child, and no shorter than it was at the start.
class ContainerVerticalResizer : public Component
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnStart() override
    {
        m_MinHeight = Object().Item()->height();
        Resize();
    }

    void OnLateFrame() override { Resize(); }

private:
    void Resize()
    {
        QQuickItem* container = Object().Item();
        double height = m_MinHeight;
        for (const QQuickItem* child : container->childItems())
            height = std::max(height, std::trunc(std::abs(child->y()) + child->height()));
        container->setHeight(height);
    }

    double m_MinHeight = 0;
};

} // namespace Components
