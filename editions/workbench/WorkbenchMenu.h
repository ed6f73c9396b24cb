#pragma once

#include "engine/core/Component.h"

/// The workbench's first screen, which picks the edition to be, and its list of developer screens.
class WorkbenchMenu : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList editions READ EditionRows CONSTANT)
    Q_PROPERTY(QVariantList screens READ ScreenRows CONSTANT)
    VIEW_STATE(bool, hasEdition, HasEdition, false)
    VIEW_STATE(bool, listShown, ListShown, true)
    /// The developer screen that is open, if any.
    VIEW_STATE(QString, screen, Screen, {})

public:
    Q_INVOKABLE void PickEdition(int index);
    Q_INVOKABLE void OpenScreen(const QString& scene);
    /// Closes the open screen, or else shows or hides the list.
    Q_INVOKABLE void Toggle();

Q_SIGNALS:
    void viewChanged();

private:
    static QVariantList EditionRows();
    static QVariantList ScreenRows();
};
