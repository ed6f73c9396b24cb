/*
 * Switches between the pages of a scene list: Show completes and disables the current page, stores
 * the new index and lets the new page appear. Asking for the current page changes nothing.
 */
#pragma once

#include "ui/kit/scrolling/PageBase.h"

/// Shows one page of the kit's scene at a time.
class KitTabs : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(Components::Pages::PageBase, pages)
    VIEW_STATE(int, current, Current, 0)

public:
    Q_INVOKABLE void Show(int index)
    {
        if (index == Current())
            return;
        pages.at(Current())->OnAnimationComplete();
        pages.at(Current())->SetPageEnabled(false);
        SetCurrent(index);
        pages.at(index)->Object().SetLocalScale({0.95f, 0.95f, 1});
        pages.at(index)->AnimateAppear();
    }

Q_SIGNALS:
    void viewChanged();
};
