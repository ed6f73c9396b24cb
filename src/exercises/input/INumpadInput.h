#pragma once

#include "engine/core/SceneObject.h"

class Field;
class Label;

/// Whoever takes the text that an input has written.
class ISubmitAcceptor
{
public:
    virtual ~ISubmitAcceptor() = default;

    virtual void OnSubmit() = 0;

    /// Submits to `acceptor` later, if it still is there then.
    static Action Later(ISubmitAcceptor* acceptor)
    {
        return acceptor ? Action(acceptor->_submissions, [acceptor] { acceptor->OnSubmit(); }) : Action();
    }

private:
    Lifetime _submissions;
};

/// A way to enter an answer into a text field.
class INumpadInput
{
public:
    virtual ~INumpadInput() = default;

    /// Shown for as long as the input can be used.
    virtual SceneObject MyObject() const = 0;
    virtual bool IsInteractable() const = 0;
    virtual void SetInteractable(bool value) = 0;
    virtual Field* InputObj() const = 0;
    virtual void SetInputObj(Field* field) = 0;

    /// Binds the input, shows it, and empties the field.
    virtual void Init(Field* inputObj, ISubmitAcceptor* submitObj) = 0;
    /// For an input that offers answers to choose from.
    virtual void SetCorrectAnswer(int answer) = 0;
    virtual void OnEnterNumber(Label* numberText) = 0;
    virtual void OnEnterSymbol(const QString& symbol) = 0;
    virtual void OnBackspase() = 0;
    virtual void OnSubmit() = 0;
};
