/*
 * Moves a pupil through the room scene to the cash machine and back, and gives the bank tests
 * their taps, key presses and checks. Walking and tapping end in Rest, since clicks aim at places
 * that shift while the camera moves.
 */
#pragma once

#include "app/camera/SceneCamera.h"
#include "app/popups/PopupController.h"
#include "editions/Editions.h"
#include "standin/school/School.h"
#include "tests/support/StudentJourney.h"

/// Somebody at the ATM.
class BankVisit : public StudentJourney
{
protected:
    void Visit(const Demo::Person& person)
    {
        EnterAs(person);
        WalkUp();
        ASSERT_TRUE(IsShown("MenuPage"));
    }

    void WalkUp()
    {
        if (!IsShown("Bank") && SceneCamera::Instance->CurrentCameraPlace != SceneCameraPlace::PreGame)
            Click("PlusProp");
        Rest();
        ClickAt(PlaceOf(Find("Atm/Trim")));
        ASSERT_TRUE(WaitFor("Bank"));
        Rest();
    }

    void WalkAway()
    {
        Click("GameTypePanel/Quit");
        Rest();
    }

    /// Until the camera stands and the bank has answered.
    void Rest()
    {
        // These steps let the click start a camera move or raise the loader; without them the wait
        // could end before either began.
        Step(3);
        ASSERT_TRUE(RunUntil([] { return !SceneCamera::Instance->IsMoving() && !IsShown("BankLoader"); }));
        Step(3);
    }

    void Tap(const QString& path)
    {
        Click(path);
        Rest();
    }

    void PressKey(const QString& name)
    {
        // No Rest here, so a test can press keys while a request is running.
        ClickAt(PlaceOf(Find("Key" + name)));
        Step(2);
    }

    void PressDigits(const QString& digits)
    {
        for (const QChar digit : digits)
            PressKey(digit);
    }

    void ExpectMessage(const QString& key)
    {
        // Waits until the message has come and gone, so that a later one with the same text is not
        // mistaken for it.
        EXPECT_TRUE(WaitForText(Said(key), 15)) << key.toStdString();
        EXPECT_TRUE(RunUntil([&] { return !Shows(Said(key)); }));
        Rest();
    }

    qint64 CoinsOf(const Demo::Person& person)
    {
        return School().Data().Number("SELECT balance FROM customers WHERE id = ?", {person.id});
    }

    size_t Sent(const QString& path) { return School().Requests(path).size(); }
};
