#include "app/services/SocialManager.h"

#include "app/roles/PanelRoles.h"

void SocialManager::SetAvatar(const QImage& avatar, const QImage& icon)
{
    if (auto* badge = Singleton<IProfilePanel>::I())
        badge->SetUserPicture(avatar);
    if (auto* settings = Singleton<IProfileIcons>::I())
        settings->SetProfileIcons(icon);
}
