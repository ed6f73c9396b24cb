/*
 * Runs three flows around the pupil's cards. The puzzle flow leads from the current card through
 * its picture to `ShowPuzzle`, which builds the jigsaw and reveals the earned pieces. The
 * statistics flow asks for all cards, the current card and its details in turn, gathering them in
 * `_stats` until `FinishStat` replies. The camera flow trades the usual panels for the AR view, or
 * flies the camera to the puzzle and back. The two request flows have separate lifetimes, so
 * restarting one does not cancel the other.
 */
#include "student/cards/PuzzleManager.h"

#include "app/roles/IPanelSwitcher.h"
#include "app/scenes/GameHelper.h"
#include "app/session/Session.h"
#include "engine/input/Input.h"
#include "engine/platform/ScreenRotation.h"
#include "engine/world/Collider.h"
#include "foundation/images/TextureEx.h"
#include "student/settings/UIPublicPanel.h"

#include <numeric>

namespace {

constexpr int Columns = 3;
constexpr int Rows = 2;
constexpr int FirstUnusedCode = 65;
constexpr int LastUnusedCode = 67;

// A short measure of progress, compared to notice newly earned pieces: 1, 0, 1 gives 2, and
// filling the gap gives 3. The 64-bit start value keeps the addition from being done in `int`.
qint64 SumOfPieces(const CardResponse& card)
{
    return std::accumulate(card.puzzles.begin(), card.puzzles.end(), qint64{0});
}

void AllowPortrait(bool allowed)
{
    ScreenRotation::AllowPortrait(allowed);
    const Qt::ScreenOrientation held = ScreenRotation::OfDevice();
    // The way the device is held is kept where it is permitted, and anything else becomes plain
    // landscape. With portrait forbidden, an upright phone turns to landscape, while one held in
    // inverted landscape stays as it is.
    const bool stays = ScreenRotation::IsPortrait(held) ? allowed : held == Qt::InvertedLandscapeOrientation;
    ScreenRotation::TurnTo(stays ? held : Qt::LandscapeOrientation);
}

void ShowSettingsLayer(bool shown)
{
    if (const auto* settings = UIPublicPanel::I())
        settings->layer.SetActive(shown);
}

void ShowProfile(bool shown)
{
    if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->ShowProfilePanel(shown);
}

} // namespace

void PuzzleManager::OnEnable()
{
    const QString warning = Session::GetLanguageString("ArWarning");
    arWarningText->SetText(warning.isEmpty()
                               ? "Be careful and do not leave children unattended when using the AR mode on the phone"
                               : warning);
    arWarningPanel.SetActive(true);
}

void PuzzleManager::OnStart()
{
    if (auto* panels = Singleton<IPanelSwitcher>::I()) {
        panels->ShowProfileName(Session::I() ? Session::I()->UserName : QString());
        panels->GoLoadingPanel(false);
    }
    ShowProfile(true);
    SetActiveTrackerButton(true);
    UpdateWarning();
    if (Session::IsOldApi())
        UpdatePuzzle();
}

void PuzzleManager::OnDestroy()
{
    // A forced sign-out can end the scene while the camera is on.
    ShowSettingsLayer(true);
    AllowPortrait(false);
}

void PuzzleManager::UpdatePuzzle()
{
    if (Session* session = Session::I())
        session->RequestCurrentCard({this, &PuzzleManager::CurrentCardCallback});
}

void PuzzleManager::CurrentCardCallback(const std::optional<CardResponse>& card)
{
    // The same card with the same progress needs no redrawing, unless a statistics callback has
    // been set. An absent card passes this test, clears `currentCard` and cancels pending
    // pictures, but leaves the jigsaw as it was.
    if (card && prevCard && prevCard->_id == card->_id && SumOfPieces(*prevCard) == SumOfPieces(*card) && !statCallback)
        return;
    _puzzleRequest.Renew();
    currentCard = card;
    UpdatePuzzle(card);
}

void PuzzleManager::UpdatePuzzle(const std::optional<CardResponse>& card)
{
    if (!card || (Session::IsNewApi ? card->Id() : card->_id).isEmpty() || !Session::I())
        return;
    _puzzleRequest.Renew();
    currentCard = card;
    // A card of the new interface already carries its picture's path. The old one needs a request
    // for the card's details first, under the same lifetime as the picture.
    if (Session::IsNewApi) {
        RequestPicture(card->Icons());
        return;
    }
    const auto withInfo = [this](const std::optional<CardResponse>& full) {
        if (full)
            RequestPicture(full->icons);
    };
    Session::I()->RequestCardInfo(card->_id, {_puzzleRequest, withInfo});
}

void PuzzleManager::RequestPicture(const QString& path)
{
    Session::I()->RequestTexture(path, {_puzzleRequest, std::bind_front(&PuzzleManager::ShowPuzzle, this)});
}

void PuzzleManager::ShowPuzzle(const QImage& picture)
{
    // Noted only once the picture is here, so that until then `CurrentCardCallback` does not take
    // the card for one already shown. `currentCard` is set at this point, because the code here
    // that changes it renews `_puzzleRequest` first, and that drops pictures meant for an earlier
    // card.
    prevCard = currentCard;
    jigsaw->pic = TextureEx::StretchToPuzzle(picture, Columns, Rows);
    Generate(Columns, Rows);
    // Goes through the jigsaw's children, so it has to follow `Generate`.
    OpenCard(currentCard->Puzzles());
}

void PuzzleManager::OpenCard(const std::vector<int>& puzzles) const
{
    const std::vector<SceneObject> pieces = jigsaw->Object().Children();
    // Values and pieces are paired by index, up to the shorter list. The values 1, 0, 2 show the
    // first and third pieces and hide the second; pieces beyond the list keep their state.
    for (size_t i = 0; i < std::min(puzzles.size(), pieces.size()); ++i)
        OpenHierarchy(pieces[i], puzzles[i] != 0);
}

void PuzzleManager::OpenHierarchy(const SceneObject& target, bool flag) const
{
    // Hidden pieces are walked too, so their colliders get the puzzle layer as well. The layer is
    // a text, so 11 is stored as "11".
    target.SetActive(flag);
    for (Collider* collider : target.GetComponents<Collider>())
        collider->layer = QString::number(puzzleLayer);
    for (const SceneObject& child : target.Children())
        OpenHierarchy(child, flag);
}

std::optional<CardResponse> PuzzleManager::GetCard(int numericValue) const
{
    // The codes 65, 66 and 67 find no card, even if the list holds one with such a code.
    if (numericValue >= FirstUnusedCode && numericValue <= LastUnusedCode)
        return {};
    const auto found = std::ranges::find_if(allCards, [numericValue](const CardResponse& card) {
        // Ownership is read from a different field for each interface. The first match is returned
        // as a copy, so it does not depend on `allCards` staying unchanged.
        return card.ARCode() == numericValue && (Session::IsNewApi ? !card.issued_teacher.isEmpty() : card.Issued());
    });
    return found == allCards.end() ? std::nullopt : std::optional(*found);
}

void PuzzleManager::ToggleTracker(bool flag)
{
    arWarningPanel.SetActive(flag);
    closeCanvas.SetActive(!flag);
    // Switching this off also runs the manager's `OnDisable`, which removes the figure and gives
    // up its download.
    arManager->SetActive(flag);
    ShowSettingsLayer(!flag);
    ShowProfile(!flag);
    AllowPortrait(flag);
}

void PuzzleManager::OnPuzzleReleased()
{
    // A dialog that this very click has closed counts too.
    if (Input::PressedUi().empty() && Input::UiAt(Input::PointerPosition()).empty())
        ToggleZoom();
}

void PuzzleManager::ToggleZoom()
{
    const SceneCamera* camera = SceneCamera::Instance;
    // The overall view of a game action is left alone: a click there neither zooms nor changes the
    // buttons.
    if (!camera || camera->CurrentCameraPlace == SceneCameraPlace::GameActionOverallView)
        return;
    const bool zoomsIn = camera->CurrentCameraPlace != SceneCameraPlace::Puzzle;
    // Stored only on the way in, so that the way out has a place to return to: `PreGame` to
    // `Puzzle` and back to `PreGame`.
    if (zoomsIn)
        prevCameraPlace = camera->CurrentCameraPlace;
    SceneCamera::FlyTo(zoomsIn ? SceneCameraPlace::Puzzle : prevCameraPlace);
    closeButton.SetActive(!zoomsIn);
    SetActiveTrackerButton(!zoomsIn);
    SetZoomed(zoomsIn);
}

void PuzzleManager::OnExit()
{
    GameHelper::SceneLoad("Kelinta", [] { Session::I()->OnMainSceneLoaded(false); });
}

void PuzzleManager::UpdateWarning() const
{
    // The translated hint holds plain names as placeholders, which are exchanged for the scene's
    // own text and links.
    warningText->SetRichText(Session::GetLanguageString("ARHint")
                                 .replace("VandelixAR", '\n' + boldText)
                                 .replace("Android", androidMarketLink)
                                 .replace("iOS", iOSMarketLink));
}

void PuzzleManager::RequestStat(const StatReply& callback)
{
    statCallback = callback;
    _stats.clear();
    // Answers to an earlier request must not add their cards to the list that was just emptied.
    _statRequest.Renew();
    if (Session* session = Session::I())
        session->RequestAllCardsStudent({_statRequest, std::bind_front(&PuzzleManager::AllCardsCallback, this)});
}

void PuzzleManager::AllCardsCallback(const Cards& cards)
{
    // An empty answer keeps the cards known so far, but the statistics are built from the answer
    // itself and get none of them.
    if (!cards.empty())
        allCards = cards;
    for (const CardResponse& card : cards)
        AddToStat(card, true);
    Session::I()->RequestCurrentCard({_statRequest, std::bind_front(&PuzzleManager::StatCardCallback, this)});
}

void PuzzleManager::StatCardCallback(const std::optional<CardResponse>& card)
{
    // Without a current card the chain is cut short, and the reply carries what has been gathered.
    if (card && !card->_id.isEmpty())
        Session::I()->RequestCardInfo(card->_id, {_statRequest, std::bind_front(&PuzzleManager::FinishStat, this)});
    else
        FinishStat({});
}

void PuzzleManager::FinishStat(const std::optional<CardResponse>& card)
{
    if (card)
        AddToStat(*card, false);
    // Replies even when the details did not come; the current card is then simply not in the list.
    statCallback(_stats, true);
}

void PuzzleManager::AddToStat(CardResponse card, bool isOpen)
{
    // The card is taken by value, so the mark does not reach the caller's record.
    card.isOpen = isOpen;
    _stats.push_back(std::move(card));
}
