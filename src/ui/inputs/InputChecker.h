#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Field.h"

namespace Utils::InputValidation {

/// Marks a required control that is still empty. The first of the three controls that is set decides.
class InputChecker : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// Its first entry counts as no choice.
    SCENE_REF(Dropdown, richDropdown)
    SCENE_REF(Field, richInputField)
    SCENE_REF(Field, inputField)
    SCENE_OBJECT(warningImage)

public:
    void Init() {}
    void Reset() { warningImage.SetActive(false); }

    bool Validate()
    {
        const Field* field = richInputField ? richInputField : inputField;
        const bool valid = richDropdown ? richDropdown->Value() > 0 : field && !field->Text().isEmpty();
        warningImage.SetActive(!valid);
        return valid;
    }
};

} // namespace Utils::InputValidation

using Utils::InputValidation::InputChecker;
