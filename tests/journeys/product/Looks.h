#pragma once

#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "engine/platform/SystemLanguage.h"
#include "tests/support/Player.h"

#include <array>
#include <functional>

/// The languages and window sizes that every screen must fit: a square school monitor, a wide one, and a 20:9 phone.
struct Look
{
    SystemLanguage language;
    QSize window;
};

inline constexpr std::array<SystemLanguage, 3> LookLanguages{SystemLanguage::English, SystemLanguage::German,
                                                             SystemLanguage::Ukrainian};
inline const std::array<QSize, 3> LookSizes{QSize(1024, 768), QSize(1920, 1080), QSize(2400, 1080)};

/// As the user would: by the settings' own button where it is shown, or else as the settings do it.
inline void SwitchLanguage(Player& player, SystemLanguage language)
{
    if (const QString button = QString("Language%1").arg(int(language)); Player::IsShown(button))
        player.Click(button);
    else if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->ChangeLanguage(int(language));
    else
        Session::ChangeLanguage(language);
}

/// Shoots the screen that is shown in each language at each size, where no control may lie past the window's edge, then
/// goes back to English at the smallest size, where the next click must still find its target. A screen that reloads or
/// closes in another language is brought back by `settle`.
inline void ShootEveryLook(Player& player, const QString& screen, const std::function<void()>& settle = {})
{
    const auto wait = [&] { settle ? settle() : player.Step(2); };
    for (const QSize& size : LookSizes) {
        player.Resize(size);
        for (const SystemLanguage language : LookLanguages) {
            SwitchLanguage(player, language);
            wait();
            for (const QString& control : player.ControlsLeftOffScreen())
                ADD_FAILURE() << "Past the window's edge: " << control.toStdString();
            player.Screenshot(
                QString("%1-%2-%3").arg(screen, Session::LanguageName(language).toLower()).arg(size.width()));
        }
    }
    player.Resize(LookSizes.front());
    SwitchLanguage(player, SystemLanguage::English);
    wait();
}
