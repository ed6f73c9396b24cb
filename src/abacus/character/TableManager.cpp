/*
 * Keeps the number of sushi rolls in step with the homework and gives the grandpa's hand its
 * targets. Session events, subscribed from OnEnable to OnDisable, set the count, add one roll or
 * record the parts left. CheckSushiEatingEvent compares the two numbers to decide on a meal.
 */
#include "abacus/character/TableManager.h"

#include "abacus/character/KelintaAnimator.h"
#include "app/session/Session.h"
#include "engine/world/Renderer.h"

namespace {

QVector3D Beside(const SceneObject& thing, const QVector3D& position)
{
    // Steps 0.1 back along the object's own x axis, turned into world space.
    return position - thing.Rotation().rotatedVector({0.1f, 0, 0});
}

} // namespace

void TableManager::InitSushiList(int amount)
{
    numberOfRolls = amount;
    ToggleStaticObjects(true);
    ShowRolls(amount);
}

void TableManager::AutoHWPatTimeUpdate(int partsLeft)
{
    initiateEating = true;
    sushiLeft = partsLeft;
}

bool TableManager::CheckSushiEatingEvent(ICallback* callback)
{
    auto* grandpa = KelintaAnimator::I();
    // Nothing is eaten before the first timer update. Afterwards 5 rolls with 4 parts left start a
    // meal, and 4 with 4 do not.
    if (!initiateEating || numberOfRolls <= sushiLeft || !grandpa)
        return false;
    grandpa->EatSushi(callback);
    numberOfRolls = sushiLeft;
    return true;
}

void TableManager::ToggleStaticObjects(bool isOn) const
{
    bowl.SetActive(isOn);
    for (const SceneObject& object : objectsToHide)
        object.SetActive(isOn);
}

QVector3D TableManager::IKSushiPosition() const
{
    // The count may exceed the rolls there are: 7 with 5 rolls picks index 4.
    const int shown = std::min(numberOfRolls, int(rolls.size()));
    return shown < 1 ? QVector3D() : Beside(rolls[shown - 1], rolls[shown - 1].Child(0).Position());
}

QVector3D TableManager::IKBowlPosition() const
{
    return Beside(bowl, BowlPosition);
}

void TableManager::OnEnable()
{
    Session::OnHomeworkMapReceived.Subscribe(this, &TableManager::InitSushiList);
    Session::OnHomeworkTimerPartUpdated.Subscribe(this, &TableManager::AutoHWPatTimeUpdate);
    Session::OnManualHomeworkPartReceived.Subscribe(this, &TableManager::AddOneSushi);
}

void TableManager::OnStart()
{
    SticksPosition = sticks.Position();
    BowlPosition = bowl.Position();
    InitSushiList(numberOfRolls);
}

void TableManager::OnDisable()
{
    Session::OnHomeworkMapReceived.Unsubscribe(this);
    Session::OnHomeworkTimerPartUpdated.Unsubscribe(this);
    Session::OnManualHomeworkPartReceived.Unsubscribe(this);
}

void TableManager::ShowRolls(int amount) const
{
    // Only the mesh is switched off, so a hidden roll keeps its place.
    for (int i = 0; i < int(rolls.size()); ++i)
        Renderer(rolls[i].Child(0)).SetEnabled(i < amount);
}
