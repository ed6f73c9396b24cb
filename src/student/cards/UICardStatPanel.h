#pragma once

#include "engine/core/Singleton.h"
#include "engine/widgets/Button.h"
#include "student/cards/UICardItem.h"

/// The board of the pupil's cards. It also hands the list, and the card in progress, to the puzzles.
class UICardStatPanel : public Component, public Singleton<UICardStatPanel>
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(cardsContent)
    SCENE_TEMPLATE(itemCardTemplate)
    SCENE_REF(Button, enableButtonText)
    SCENE_OBJECT(cardPrevImageParent)
    SCENE_REF(Picture, cardPrevImage)
    SCENE_OBJECT(loadingImage)
    /// The camera has been sent to the board.
    VIEW_STATE(bool, open, Open, false)

public:
    using Cards = std::vector<CardResponse>;

    void UpdateView();
    /// The new server's list; nothing when the request failed.
    void CardStatCallback(const std::optional<Cards>& cards);
    /// The old server's list.
    void CardStatCallback(const Cards& cards, bool updateIcon);
    void ClearList() const;
    void AddCardItem(const CardResponse& cardResponse) const;
    void UpdateLocalization() const;

    void OnClick(const UICardItem& uiCardItem);
    void SpriteCallback(const QImage& sprite) const;
    Q_INVOKABLE void ClosePreview();

    Q_INVOKABLE void ShowStatPanel();
    Q_INVOKABLE void CloseStatPanel();

Q_SIGNALS:
    void viewChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Keep(const Cards& cards);

    Cards cachedCards;
    Lifetime _preview;
};
