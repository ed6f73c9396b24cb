/*
 * Passes display settings straight on to the labels, sprites and clock around the abacus, keeping
 * no copy of them here. Clock calls look the clock up anew through Clock(), and do nothing when
 * timerView is empty or holds something that is not an IRoomClock.
 */
#include "abacus/model/AbacusController.h"

#include "abacus/model/AbacusRoles.h"

void AbacusController::SetFactor(int factor)
{
    SetFactorString(QStringLiteral("Х %1").arg(factor)); // The Cyrillic letter Kha.
}

void AbacusController::SetFactorString(const QString& factorStr)
{
    for (Label* label : factorText)
        label->SetText(factorStr);
}

void AbacusController::SetNumberString(const QString& text)
{
    displayText->SetText(text);
}

void AbacusController::SetActiveDisplayText(bool toggle)
{
    SceneObject(displayText).SetActive(toggle);
}

void AbacusController::SetDisplay(bool flag)
{
    // Null entries are skipped, so a gap in the list does not keep the other displays from
    // switching.
    for (Component* display : abacusDisplays)
        if (display)
            display->SetEnabled(flag);
}

void AbacusController::SetMode(bool eabacus)
{
    gameModeImage->SetName(eabacus ? abacusSprite : brainSprite);
    // The sprite changes in either case; settings that do not implement ICalculateMode simply get
    // no id.
    if (auto* mode = dynamic_cast<ICalculateMode*>(settings.data()))
        mode->SetCalculateId(eabacus ? 0 : 1);
}

void AbacusController::HideMode()
{
    ModeBadge().SetActive(false);
}

void AbacusController::SetRepeat(bool flag)
{
    rText.SetActive(flag);
    rHomeworkText.SetActive(flag);
}

void AbacusController::SetActiveTimerAndGameMode(bool isActiveTimer, bool isActiveMode)
{
    // Switches the clock's whole scene object, whereas HideTimer asks the clock to hide itself.
    SceneObject(timerView).SetActive(isActiveTimer);
    ModeBadge().SetActive(isActiveMode);
}

void AbacusController::HideTimer()
{
    if (IRoomClock* clock = Clock())
        clock->Hide();
}

void AbacusController::SetTime(float currentValue, int maxValue)
{
    if (IRoomClock* clock = Clock())
        clock->SetTime(currentValue, static_cast<float>(maxValue));
}

void AbacusController::Pause(bool pause)
{
    if (IRoomClock* clock = Clock())
        clock->Pause(pause);
}

void AbacusController::SetSeqTimer(float value)
{
    if (IRoomClock* clock = Clock())
        clock->SetSeqTime(value);
}

void AbacusController::SetActiveSeqTimer(bool toggle)
{
    if (IRoomClock* clock = Clock())
        clock->SetActiveSeqTimer(toggle);
}

IRoomClock* AbacusController::Clock() const
{
    return dynamic_cast<IRoomClock*>(timerView.data());
}

SceneObject AbacusController::ModeBadge() const
{
    // The parent is switched rather than the image, so that anything else under it appears and
    // disappears together with the sprite.
    return SceneObject(gameModeImage).Parent();
}
