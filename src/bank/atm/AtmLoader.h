#pragma once

#include "app/props/Clickable.h"

/// Opens the ATM when it is clicked, and makes and destroys the pages on its screen.
class AtmLoader : public Clickable
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(uiTemplate)
    VIEW_STATE(bool, loaded, Loaded, false)

public:
    /// The latest one.
    static inline QPointer<AtmLoader> I;

    static void ShowAtm();
    void LoadUI();
    void Unload();

    SceneObject ui;

Q_SIGNALS:
    void viewChanged();

protected:
    void OnCreate() override { I = this; }
    void Clicked(const PressedObjects& components) override;
};
