/*
 * Turns what a label, field or dropdown shows into a string or number, and throws rather than
 * return a fallback. The dropdown readers go through SelectedItem, so missing options are reported
 * before any parsing, and the number readers share Parsed.
 */
#include "ui/inputs/UIEx.h"

#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Field.h"
#include "foundation/text/Numbers.h"

namespace Utils::UIEx {

namespace {

// T follows from the parser that is passed in.
template <class T>
T Parsed(std::optional<T> (*parse)(const QString&), const QString& text)
{
    if (const std::optional<T> number = parse(text))
        return *number;
    throw std::invalid_argument("Not a number: " + text.toStdString());
}

} // namespace

QString SelectedItem(const Dropdown* dropdown)
{
    if (dropdown->Options().isEmpty())
        throw std::out_of_range("The dropdown has no options");
    return dropdown->Text();
}

QString SelectedString(const Dropdown* dropdown)
{
    return SelectedItem(dropdown);
}

int SelectedInt(const Dropdown* dropdown)
{
    return Parsed(Numbers::ParseInt, SelectedItem(dropdown));
}

float SelectedFloat(const Dropdown* dropdown)
{
    return Parsed(Numbers::ParseFloat, SelectedItem(dropdown));
}

int GetInt(const Label* label)
{
    return Parsed(Numbers::ParseInt, label->PlainText());
}

int GetInt(const Field* field)
{
    return Parsed(Numbers::ParseInt, field->Text());
}

void ActivateFirstInput(const SceneObject& go)
{
    // Activation comes first, since the loop accepts only fields active in the hierarchy. Under an
    // inactive parent no field gets the focus.
    go.SetActive(true);
    for (Field* field : go.GetComponentsInChildren<Field>()) {
        if (field->Object().IsActiveInHierarchy()) {
            field->Focus();
            return;
        }
    }
}

} // namespace Utils::UIEx
