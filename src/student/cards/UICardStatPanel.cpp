#include "student/cards/UICardStatPanel.h"

#include "app/session/Session.h"
#include "engine/helpers/TransformEx.h"
#include "foundation/collections/Collections.h"
#include "net/api/UserApi.h"
#include "student/cards/PuzzleManager.h"

void UICardStatPanel::OnEnable()
{
    Session::OnLanguageChange.Subscribe(this, &UICardStatPanel::UpdateLocalization);
    ClearList();
    UpdateView();
}

void UICardStatPanel::OnDisable()
{
    Session::OnLanguageChange.Unsubscribe(this);
}

void UICardStatPanel::UpdateView()
{
    enableButtonText->SetText(Session::GetLanguageString("Enable"));
    if (Session::IsNewApi)
        UserApi::GetCards({this, [this](const std::optional<Cards>& cards) { CardStatCallback(cards); }});
    else
        PuzzleManager::I()->RequestStat({this, [this](const Cards& cards, bool ok) { CardStatCallback(cards, ok); }});
}

void UICardStatPanel::CardStatCallback(const std::optional<Cards>& cards)
{
    if (!cards)
        return;
    Keep(*cards);
    Cards shown = *cards;
    std::erase_if(shown, [](const CardResponse& card) { return !card.Issued() && !card.processing; });
    // Not the ranges form, whose result clang 14 cannot read.
    const auto inProgress =
        std::stable_partition(shown.begin(), shown.end(), [](const CardResponse& card) { return !card.processing; });
    if (inProgress != shown.end())
        PuzzleManager::I()->UpdatePuzzle(*inProgress);
    for (const CardResponse& card : shown)
        AddCardItem(card);
}

void UICardStatPanel::CardStatCallback(const Cards& cards, bool /*updateIcon*/)
{
    Keep(cards);
    Cards shown = Utils::DistinctBy(cards, &CardResponse::_id);
    std::stable_partition(shown.begin(), shown.end(), [](const CardResponse& card) { return card.Issued(); });
    for (const CardResponse& card : shown)
        AddCardItem(card);
}

void UICardStatPanel::Keep(const Cards& cards)
{
    cachedCards = cards;
    PuzzleManager::I()->allCards = cards;
    ClearList();
}

void UICardStatPanel::ClearList() const
{
    TransformEx::DestroyAllChildren(cardsContent);
}

void UICardStatPanel::AddCardItem(const CardResponse& cardResponse) const
{
    SceneObject::Instantiate(itemCardTemplate, cardsContent).GetComponent<UICardItem>()->Init(cardResponse);
}

void UICardStatPanel::UpdateLocalization() const
{
    enableButtonText->SetText(Session::GetLanguageString("Enable"));
    for (const UICardItem* tile : cardsContent.GetComponentsInChildren<UICardItem>())
        tile->UpdateLang();
    PuzzleManager::I()->UpdateWarning();
}

void UICardStatPanel::OnClick(const UICardItem& uiCardItem)
{
    _preview.Renew();
    cardPrevImage->SetImage({});
    cardPrevImageParent.SetActive(true);
    loadingImage.SetActive(true);
    Session::I()->RequestSprite(uiCardItem.cache->Icons(),
                                {_preview, std::bind_front(&UICardStatPanel::SpriteCallback, this)});
}

void UICardStatPanel::SpriteCallback(const QImage& sprite) const
{
    loadingImage.SetActive(false);
    cardPrevImage->SetImage(sprite);
}

void UICardStatPanel::ClosePreview()
{
    _preview.Renew();
    loadingImage.SetActive(false);
    cardPrevImageParent.SetActive(false);
}

void UICardStatPanel::ShowStatPanel()
{
    SceneCamera::FlyTo(SceneCameraPlace::GameActionOverallView);
    SetOpen(true);
}

void UICardStatPanel::CloseStatPanel()
{
    SceneCamera::FlyTo(SceneCameraPlace::PreGame);
    SetOpen(false);
}
