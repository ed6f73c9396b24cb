/*
 * Fills a card's tile and passes its click to the statistics panel. `Init` keeps a copy of the
 * card, which `UpdateLang` and `OnClick` read later, so both do nothing before it. An open card
 * asks for its picture, which arrives through `SpriteCallback`; a closed one shows its progress
 * instead.
 */
#include "student/cards/UICardItem.h"

#include "app/scenes/GameHelper.h"
#include "app/session/Session.h"
#include "student/cards/UICardStatPanel.h"

void UICardItem::Init(const CardResponse& card)
{
    cache = card;
    UpdateLang();
    const bool open = card.IsOpen();
    icon->SetActive(open);
    closeIcon.SetActive(!open);
    progress->SetActive(!open);
    done.SetActive(Session::IsNewApi ? !card.issued_teacher.isEmpty() : card.data > 0);
    const QString total = card.Puzzles().empty() ? QString() : QString::number(card.Puzzles().size());
    // Four non-zero pieces out of six read "4/6". A card without a list of pieces has nothing
    // after the slash.
    progress->SetText(QString::number(card.NonZeroCount()) + '/' + total);
    if (open)
        RequestIcon(card);
}

void UICardItem::UpdateLang() const
{
    if (cache)
        title->SetText(Session::GetCardLanguageString(cache->ARCode(), cache->Title()));
}

void UICardItem::SpriteCallback(const QImage& sprite) const
{
    // The picture comes later than the request, so the icon is checked again on arrival.
    if (icon)
        icon->SetImage(sprite);
}

void UICardItem::OnClick() const
{
    if (cache && cache->IsOpen())
        UICardStatPanel::I()->OnClick(*this);
}

void UICardItem::LoadFromResource(const CardResponse& card)
{
    // Looked up in a list, since the title comes from the server and must not become a path.
    const auto reserve = GameHelper::LoadTextures("ReserveIcons");
    // A built-in picture under the card's title spares the request.
    if (const auto found = reserve.find(card.Title()); found != reserve.end())
        SpriteCallback(found->second);
    else
        RequestIcon(card);
}

void UICardItem::RequestIcon(const CardResponse& card)
{
    constexpr int IconSize = 100;
    Session::RequestSprite(card.Icons(), IconSize, {this, &UICardItem::SpriteCallback});
}
