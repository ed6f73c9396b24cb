#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Field.h"

/// Keeps the number field that carries it free of minus signs and leading zeros while the user types.
class InputFilter : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    void OnValueChanged(const QString& text);

protected:
    void OnStart() override;

private:
    QPointer<Field> input;
};
