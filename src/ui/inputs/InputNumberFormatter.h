#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Field.h"

namespace Components {

/// Lays the digits typed into the field that carries it along a mask, such as that of a telephone number.
class InputNumberFormatter : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// Each "#" and each digit is a slot; the rest are separators.
    SCENE_VALUE(QString, m_Format, "(###) ###-##-##")

public:
    /// No separator trails the last digit.
    static QString Format(const QString& text, const QString& mask);

protected:
    void OnStart() override;

private:
    void OnValueChanged(const QString& text);

    QPointer<Field> _field;
};

} // namespace Components

using Components::InputNumberFormatter;
