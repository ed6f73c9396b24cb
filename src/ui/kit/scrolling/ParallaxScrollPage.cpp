/*
 * Moves the header along with the scrolled content and passes the drawer's permission to scroll on
 * to the scroller.
 */
#include "ui/kit/scrolling/ParallaxScrollPage.h"

namespace Components::Pages {

void ParallaxScrollPage::OnValidate()
{
    m_ParallaxCoef = std::clamp(m_ParallaxCoef, 0.0f, 1.0f);
    m_InitialScrollPosition = m_ScrollContainer->position();
    _scroller = Object().GetComponent<QuickScrollerVertical>();
    PlaceHeader();
}

void ParallaxScrollPage::OnFixedStep()
{
    PlaceHeader();
    if (NavigationDrawer() && _scroller)
        _scroller->SetScrollEnabled(NavigationDrawer()->IsScrollAllowed());
}

void ParallaxScrollPage::PlaceHeader()
{
    const double contentY = std::min(std::max(m_ScrollContainer->y(), 0.0), m_InitialScrollPosition.y());
    // With a header 200 high, content at 200 and a share of 0.5, the header is at 0; content at
    // 100 puts it at -50.
    m_TopContainer->setY(m_ParallaxCoef * (contentY - m_TopContainer->height()));
}

} // namespace Components::Pages
