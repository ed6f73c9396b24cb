#pragma once

#include "engine/widgets/Button.h"

/// A button that stays on or off. Of the `exclusive` toggles under one parent, at most one is on.
class Toggle : public Button
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleBase)
    Q_PROPERTY(bool checked READ IsOn WRITE SetOn NOTIFY changed)
    WIDGET_STATE(bool, exclusive, Exclusive, false)

public:
    bool IsOn() const { return _on; }
    /// Raises the change event, as a click does.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on) { Change(_on, on); }

    Event<bool> onValueChanged;

Q_SIGNALS:
    void toggled(bool on);

protected:
    void Activate() override;

private:
    bool _on = false;
};
