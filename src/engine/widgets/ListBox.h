#pragma once

#include "engine/widgets/Widget.h"

/// A long list that makes rows only for what is in view, and uses them again as it scrolls.
class ListBox : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ListBoxBase)
    Q_PROPERTY(int count READ Count NOTIFY changed)
    /// One row. It is given the list's width.
    SCENE_TEMPLATE(row)

public:
    int Count() const { return _count; }
    /// Shows that many rows, each filled anew.
    void SetCount(int count);
    void ScrollTo(int index) { Q_EMIT scrollAsked(index); }

    /// Asks for `row` to show the item at `index`. The row may have shown another before.
    Event<const SceneObject&, int> onBindRow;

    // For the skin.
    Q_INVOKABLE void Bind(QQuickItem* slot, int index);

Q_SIGNALS:
    void refilled();
    void scrollAsked(int index);

private:
    int _count = 0;
};
