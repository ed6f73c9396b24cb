#pragma once

#include "engine/core/Component.h"

#include <QQuickItem>

namespace Utils {

/// Lets the scroll view that carries it grow row by row until it holds `childLimit` rows, and scroll from then on.
class ScrollViewEx : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// The components that size the panel to its content, and the viewport. Exactly one of them is enabled.
    SCENE_REF(Component, panelContentSizeFitter)
    SCENE_REF(Component, viewportLayoutElement)
    SCENE_OBJECT(content)
    SCENE_VALUE(int, childLimit, 0)

public:
    static constexpr int RowHeight = 55;

    Q_INVOKABLE void TryExpandScrollView()
    {
        if (content.ChildCount() >= childLimit || !_scrollViewRectTran)
            return;
        SetActiveExpandingScrollView(false);
        _scrollViewRectTran->setHeight(_scrollViewRectTran->height() + RowHeight);
    }

    Q_INVOKABLE void SetActiveExpandingScrollView(bool trigger)
    {
        if (panelContentSizeFitter)
            panelContentSizeFitter->SetEnabled(trigger);
        if (viewportLayoutElement)
            viewportLayoutElement->SetEnabled(!trigger);
    }

protected:
    void OnCreate() override { _scrollViewRectTran = Object().Item(); }

private:
    QPointer<QQuickItem> _scrollViewRectTran;
};

} // namespace Utils

using Utils::ScrollViewEx;
