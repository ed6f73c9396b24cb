#include "exercises/shelf/GameTypeIndicator.h"

#include "engine/world/Collider.h"

void GameTypeIndicator::PlaceIndicator(GameType gameType)
{
    DisableAll();
    gameTypeId = int(gameType);
    Current().SetActive(true);
}

void GameTypeIndicator::DisableAll() const
{
    for (const SceneObject& indicator : indicators)
        indicator.SetActive(false);
}

void GameTypeIndicator::ResetIndicator() const
{
    DisableAll();
    resetIndicatorCallback.Raise();
}

void GameTypeIndicator::ToggleTrigger(bool value)
{
    SetPressable(value);
    // All of them: a round can start while its prop is still in flight, before `gameTypeId` names it.
    for (const SceneObject& indicator : indicators) {
        if (auto* collider = indicator.GetComponent<Collider>())
            collider->SetEnabled(value);
    }
}

SceneObject GameTypeIndicator::Current() const
{
    return size_t(gameTypeId) < indicators.size() ? indicators[gameTypeId] : SceneObject();
}
