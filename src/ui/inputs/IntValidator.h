#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Field.h"

/// Brings a field's number into range when editing ends. What is no number becomes the minimum.
class IntValidator : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// The carrier, unless the scene names another.
    SCENE_REF(Field, textField)
    SCENE_VALUE(int, minValue, 0)
    SCENE_VALUE(int, maxValue, 0)

public:
    void OnEndEdit(const QString& value);
    Q_INVOKABLE void Validate();

protected:
    void OnCreate() override;
};
