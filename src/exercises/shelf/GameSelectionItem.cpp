/*
 * Prepares the game of a picked shelf prop and announces it. Clicked checks availability, lets
 * SelectGame do the work and then flies the prop to the indicator, while the static methods pick a
 * shown prop by type without the flight. SelectGame presets the game area, opens the menu and
 * raises GameChosenEvent with the choice that the IShelfGame returns. A flight ends in Land, which
 * puts the prop back into its row and has the indicator placed.
 */
#include "exercises/shelf/GameSelectionItem.h"

#include "abacus/character/KelintaAnimator.h"
#include "app/camera/SceneCamera.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/scenes/GameHelper.h"
#include "app/session/Session.h"
#include "exercises/shelf/GameTypeIndicator.h"

namespace {

constexpr float FlightSeconds = 1;
constexpr int MentalMode = 1;

bool HasSettingsMenu(GameType type)
{
    return type == GameType::PlusMinus || type == GameType::Plus || type == GameType::Minus ||
           type == GameType::Multiply;
}

} // namespace

void GameSelectionItem::SelectGame(GameType gameType)
{
    if (HasSettingsMenu(gameType))
        SelectGameAll(gameType);
}

void GameSelectionItem::SelectGameAll(GameType gameType)
{
    for (auto* prop : SceneObject::Root().GetComponentsInChildren<GameSelectionItem>()) {
        if (prop->type == gameType && prop->Object().IsActiveInHierarchy()) {
            // Sets the save key before SelectGame loads the day's counters, even if the prop has
            // not started yet.
            prop->OnStart();
            prop->SelectGame();
            return;
        }
    }
}

void GameSelectionItem::Clicked(const PressedObjects& components)
{
    if (!IsMeant(components))
        return;
    if (!Available()) {
        Session::ShowMessage(type == GameType::Olympic ? "olympic_unavailable" : "game_unavailable");
        return;
    }
    if (auto* grandpa = KelintaAnimator::I())
        grandpa->ResetQueue();
    SelectGame();
    StartAnimation();
    SceneCamera::FlyTo(SceneCameraPlace::PreGame);
    if (Session* session = Session::I())
        session->UpdateMaxTopicIds();
    clickedCallback.Raise();
}

void GameSelectionItem::SelectGame()
{
    auto* area = Singleton<IGameArea>::I();
    if (area)
        area->PresetStandardGame(type);
    if (auto* counters = Singleton<IShelfCounters>::I())
        counters->LoadDayOf(type);
    if (area)
        area->ResetHints();

    // The map is a scene of its own: no IShelfGame is asked and GameChosenEvent is not raised, so
    // a listener such as ManualStarter keeps its former choice.
    if (type == GameType::Map) {
        GameHelper::SceneLoad("Map", &OnMapLoaded);
        return;
    }
    if (area && HasSettingsMenu(type))
        area->GoSettings();
    IShelfGame* game = OpenMenu();
    if (!game)
        return;
    const GameChoice choice = game->Choose(type);
    if (area && type != GameType::Olympic)
        area->LockAbacus();
    GameChosenEvent.Raise(choice);
}

IShelfGame* GameSelectionItem::OpenMenu() const
{
    auto* panels = Singleton<IPanelSwitcher>::I();
    // Games with a settings menu are run by their panel, the others by an object in the scene.
    // Without a panel switcher, the former fall back on gameManager too.
    if (!panels || !HasSettingsMenu(type))
        return gameManager.GetComponent<IShelfGame>();
    if (type == GameType::Multiply) {
        panels->GoKelintaMultiply(true);
        return IPanelSwitcher::Find<IShelfGame>(PanelId::KelintaMultiply);
    }
    panels->GoKelinta(true);
    return IPanelSwitcher::Find<IShelfGame>(PanelId::Kelinta);
}

void GameSelectionItem::OnMapLoaded()
{
    GameHelper::ResetTextLanguage();
    if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->GoMap();
}

void GameSelectionItem::PlaceAt(const QVector3D& localPosition)
{
    defaultPosition = localPosition;
    // The flight sets the position itself; Land then takes the prop to the new place.
    if (!Flying())
        Object().SetLocalPosition(localPosition);
}

void GameSelectionItem::StartAnimation()
{
    const auto* indicator = GameTypeIndicator::I();
    if (!indicator || Flying())
        return;
    // The start pose is copied once, while the spot's pose is read at each step, so the prop still
    // arrives if the spot moves.
    const auto fly = [this, from = Object().Position(), facing = Object().Rotation(),
                      spot = indicator->Object()](float progress) {
        Object().SetPosition(Tween::Mix(from, spot.Position(), progress));
        Object().SetRotation(Tween::Mix(facing, spot.Rotation(), progress));
    };
    SetFlying(true);
    _flight =
        Tween::To(this, FlightSeconds, fly).Ease(QEasingCurve::OutCubic).OnComplete({this, &GameSelectionItem::Land});
}

void GameSelectionItem::Land()
{
    Object().SetLocalPosition(defaultPosition);
    Object().SetLocalRotation(defaultRotation);
    SetFlying(false);
    if (auto* indicator = GameTypeIndicator::I())
        indicator->PlaceIndicator(type);
}

void GameSelectionItem::OnCreate()
{
    defaultPosition = Object().LocalPosition();
    // PlaceAt may replace the position later, but the rotation stays the one that Land restores.
    defaultRotation = Object().LocalRotation();
}

void GameSelectionItem::OnStart()
{
    if (auto* counters = Singleton<IShelfCounters>::I())
        counters->SetSaveKey(MentalMode);
    if (Session::IS_SCHOOL_APP()) {
        // One subscription for all props, which are gone by the time it is called.
        static Lifetime subscription;
        subscription.Renew();
        Session::OnSchoolSceneLoadedCallback.Subscribe(subscription, [] { clickedCallback.Clear(); });
    }
}

void GameSelectionItem::OnDisable()
{
    Clickable::OnDisable();
    // Land is what clears the flying state, and while that is set StartAnimation refuses a new
    // flight, so a flight must not be left halfway.
    _flight.Complete();
}
