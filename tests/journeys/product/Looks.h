#pragma once

#include "app/session/Session.h"
#include "engine/platform/SystemLanguage.h"
#include "tests/support/Player.h"

#include <array>

/// The languages and window sizes that every screen must fit: a square school monitor, a wide one, and a 20:9 phone.
struct Look
{
    SystemLanguage language;
    QSize window;
};

inline constexpr std::array<SystemLanguage, 3> LookLanguages{SystemLanguage::English, SystemLanguage::German,
                                                             SystemLanguage::Ukrainian};
inline const std::array<QSize, 3> LookSizes{QSize(1024, 768), QSize(1920, 1080), QSize(2400, 1080)};

/// Shoots the screen that is shown in each language at each size, then goes back to English at the smallest size,
/// where the next click must still find its target.
inline void ShootEveryLook(Player& player, const QString& screen)
{
    for (const QSize& size : LookSizes) {
        player.Resize(size);
        for (const SystemLanguage language : LookLanguages) {
            Session::ChangeLanguage(language);
            Session::InvokeChangeLanguage();
            player.Step(2);
            player.Screenshot(
                QString("%1-%2-%3").arg(screen, Session::LanguageName(language).toLower()).arg(size.width()));
        }
    }
    player.Resize(LookSizes.front());
    Session::ChangeLanguage(SystemLanguage::English);
    Session::InvokeChangeLanguage();
    player.Step(2);
}
