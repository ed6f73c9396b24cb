#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "ui/kit/pointer/PointerEvent.h"

namespace Utils {

/// Colours the `<link="address">` stretches of a label, darkens the one under the pointer, and opens it on a click.
class OpenHyperlinks : public Component, public IPointerClickHandler, public IPointerExitHandler
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, pRichText)
    SCENE_VALUE(QColor, hyperlinkColor, QColor(255, 156, 0))

public:
    void SetLinkToColor(int linkIndex, const QColor& color);

    void OnPointerClick(const PointerEvent& eventData) override;
    void OnPointerExit(const PointerEvent&) override { SetLinkToColor(lastLink, hyperlinkColor); }

protected:
    void OnFrame() override;

private:
    std::optional<int> LinkAt(QPointF position) const;

    int lastLink = 0;
};

} // namespace Utils

using Utils::OpenHyperlinks;
