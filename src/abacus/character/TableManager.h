#pragma once

#include "engine/core/Singleton.h"

class ICallback;

/// The grandpa's table. Its sushi rolls count the parts of the homework that are still to do.
class TableManager : public Component, public Singleton<TableManager>
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(sticks)
    SCENE_OBJECT(bowl)
    /// The first child of each is its mesh.
    SCENE_OBJECTS(rolls)
    /// Shown and hidden with the bowl.
    SCENE_OBJECTS(objectsToHide)

public:
    /// Any count is kept, also one beyond the rolls that there are.
    void InitSushiList(int amount);
    void AddOneSushi() { InitSushiList(numberOfRolls + 1); }
    void DecrementSushiList() { InitSushiList(numberOfRolls - 1); }
    void Clear() { InitSushiList(0); }

    void AutoHWPatTimeUpdate(int partsLeft);
    /// True when a part has passed: the grandpa then eats, and `callback` gets one more report.
    bool CheckSushiEatingEvent(ICallback* callback);

    void HideAllRolls() const { ShowRolls(0); }
    void ToggleStaticObjects(bool isOn) const;
    void ShowSticks() const { sticks.SetActive(true); }
    void HideSticks() const { sticks.SetActive(false); }

    /// Beside the last roll that is shown; the origin when there is none.
    QVector3D IKSushiPosition() const;
    QVector3D IKBowlPosition() const;

    QVector3D SticksPosition;
    QVector3D BowlPosition;
    int numberOfRolls = 0;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void ShowRolls(int amount) const;

    int sushiLeft = 0;
    bool initiateEating = false;
};
