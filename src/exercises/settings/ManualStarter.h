#pragma once

#include "engine/core/Component.h"
#include "exercises/shelf/ShelfRoles.h"

/// The settings panel of the whole application, which closes when a game starts.
class ISettingsLayer
{
public:
    virtual ~ISettingsLayer() = default;

    virtual void ToggleMessage(bool isOn) = 0;
    virtual void ToggleSettings(bool isOn) = 0;
};

/// The start button: remembers the game that the shelf has announced, and starts it with a new strategy.
class ManualStarter : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    IGameStarter* Starter() const { return _choice.starter; }
    bool HasGame() const { return _choice.starter && _choice.game; }

    void OnGameChosen(const GameChoice& choice) { _choice = choice; }
    Q_INVOKABLE void OnStartBtn() const;
    Q_INVOKABLE static void OnStartInternalBtn();

protected:
    void OnCreate() override;

private:
    GameChoice _choice;
};
