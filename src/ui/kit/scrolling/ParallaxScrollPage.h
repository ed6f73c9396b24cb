#pragma once

#include "ui/kit/scrolling/PageBase.h"
#include "ui/kit/scrolling/QuickScrollerVertical.h"

namespace Components::Pages {

/// A page whose header rises more slowly than its content. In a drawer, it scrolls only when the drawer allows it.
class ParallaxScrollPage : public Components::Pages::PageBase
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, m_TopContainer)
    /// Starts right below the header.
    SCENE_REF(QQuickItem, m_ScrollContainer)
    /// The header's share of the content's speed.
    SCENE_VALUE(float, m_ParallaxCoef, 0.5f)

public:
    void OnValidate() override;

protected:
    void OnFixedStep() override;

private:
    void PlaceHeader();

    QPointF m_InitialScrollPosition;
    QPointer<QuickScrollerVertical> _scroller;
};

} // namespace Components::Pages
