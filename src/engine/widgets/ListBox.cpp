/*
 * Fills the slots that the skin hands over, making a row in a slot once and binding it anew
 * afterwards.
 */
#include "engine/widgets/ListBox.h"

void ListBox::SetCount(int count)
{
    Change(_count, std::max(count, 0));
    // Sent even when the count is unchanged, since the items behind it may differ.
    Q_EMIT refilled();
}

void ListBox::Bind(QQuickItem* slot, int index)
{
    if (index < 0 || index >= _count)
        return;
    SceneObject shown = SceneObject(slot).Child(0);
    if (!shown) {
        shown = SceneObject::Instantiate(row, slot, {{"width", slot->width()}});
        if (QQuickItem* item = shown.Item())
            connect(slot, &QQuickItem::widthChanged, item, [=] { item->setWidth(slot->width()); });
    }
    onBindRow.Raise(shown, index);
}
