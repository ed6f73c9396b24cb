#pragma once

#include "app/bundles/AssetLoader.h"
#include "engine/core/Singleton.h"

struct GameConfig
{
    static constexpr int AssetsVersion = 1;
    static constexpr bool CheckAccess = false;
};

/// Names the platform whose bundles this build uses.
class AppManager : public Component, public Singleton<AppManager>
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr BundlePlatform bundlePlatform = BundlePlatform::Android;
};
