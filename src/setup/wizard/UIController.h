#pragma once

#include "engine/core/Singleton.h"

namespace EKelintaWiFi::UI {

/// Lends the wizard's picture to another screen.
class UIController : public Component, public Singleton<UIController>
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(bg)

public:
    void SetUIParent(const SceneObject& parent, int index)
    {
        if (!setupParent)
            setupParent = BG.Parent();
        parent.SetActive(true);
        BG.SetParent(parent);
        BG.SetSiblingIndex(index);
        BG.SetLocalScale({1, 1, 1});
    }

    void RevertUIParent() const
    {
        if (setupParent)
            BG.SetParent(setupParent);
    }

    /// QML names must begin with a small letter.
    const SceneObject& BG = bg;

protected:
    /// What was lent out must not outlive the scene that it belongs to.
    void OnDestroy() override
    {
        if (setupParent && BG.Parent() != setupParent) {
            BG.SetActive(false);
            BG.Destroy();
        }
    }

private:
    SceneObject setupParent;
};

} // namespace EKelintaWiFi::UI
