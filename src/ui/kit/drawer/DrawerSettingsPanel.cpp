/*
 * Ties sliders to the static constants of NavigationDrawer, so that a moved slider changes the
 * behaviour of all drawers while the program runs. OnStart makes the pairs, and Bind gives each
 * its first value, its caption and its handler.
 */
#include "ui/kit/drawer/DrawerSettingsPanel.h"

#include "foundation/text/Numbers.h"
#include "ui/kit/drawer/NavigationDrawer.h"

namespace Components {

void DrawerSettingsPanel::OnStart()
{
    Bind(&NavigationDrawer::m_OpeningDelta, m_OpeningDelta, m_OpeningDeltaText, "Дельта открытия", 2);
    Bind(&NavigationDrawer::m_ClosingingDelta, m_ClosingDelta, m_ClosingDeltaText, "Дельта закрытия", 2);
    Bind(&NavigationDrawer::m_AnimationSpeed, m_AnimationSpeed, m_AnimationSpeedText, "Скорость анимации", 2);
    Bind(&NavigationDrawer::m_TimeBetweenChecks, m_TimeBetweenChecks, m_TimeBetweenChecksText, "Время между проверками",
         3);
    Bind(&NavigationDrawer::m_MinDistForQuickSwipeOpen, m_MinDistToOpen, m_MinDistToOpenText,
         "Мин растояние открытия свайпом", 2);
}

void DrawerSettingsPanel::Bind(float* constant, Slider* slider, QPointer<Label> label, const QString& caption,
                               int decimals)
{
    const auto show = [=](float value) { label->SetText(caption + ' ' + Numbers::Fixed(value, decimals)); };
    slider->SetValue(*constant);
    show(slider->Value());
    // Subscribed only after the slider has its first value, so that setting up the panel does not
    // write to the constant through this handler.
    slider->onValueChanged.Subscribe(this, [=](float value) {
        *constant = value;
        show(value);
    });
}

} // namespace Components
