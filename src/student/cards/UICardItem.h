#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "net/records/CardResponse.h"

/// A tile of the cards panel: an open card's picture, or how many pieces of a closed one are collected.
class UICardItem : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(closeIcon)
    SCENE_OBJECT(done)
    SCENE_REF(Picture, icon)
    SCENE_REF(Label, progress)
    SCENE_REF(Label, title)

public:
    void Init(const CardResponse& card);
    void UpdateLang() const;
    void SpriteCallback(const QImage& sprite) const;
    Q_INVOKABLE void OnClick() const;
    /// Prefers a built-in picture named after the card.
    void LoadFromResource(const CardResponse& card);

    std::optional<CardResponse> cache;

private:
    void RequestIcon(const CardResponse& card);
};
