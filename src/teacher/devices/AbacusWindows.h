#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Field.h"
#include "teacher/screens/Window.h"

// The three windows behind the buttons of a saved abacus.

namespace Quillon {

class UIAbacus;

/// Makes a device the last-used one.
class UpdateAbacusWind : public Window
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, saveBtn)
    SCENE_REF(Field, macInpF)
    SCENE_REF(Field, codeInpF)

public:
    void UpdateView(const QString& mac, const QString& code);
    /// The code is not saved.
    void SaveChanges();
    /// Throws `Api::NotImplementedException`.
    [[noreturn]] static void UpdateSelected();

protected:
    void OnCreate() override;

private:
    QString _oldCode;
};

/// Asks before a command goes to one device. It stays open while that device cannot be reached.
class AbacusCommandWind : public Window
{
    Q_OBJECT
    QML_ANONYMOUS
    /// Kept in place of the row, which goes whenever the list is rebuilt.
    VIEW_STATE(QString, mac, Mac, {})

public:
    void Init(const UIAbacus& abacus);

Q_SIGNALS:
    void viewChanged();
};

class TestSensorsWind : public AbacusCommandWind
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void TestSensors();
};

class ResetAbacusWind : public AbacusCommandWind
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Reset();
};

} // namespace Quillon
