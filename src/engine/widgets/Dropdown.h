#pragma once

#include "engine/widgets/Widget.h"

/// One choice from a list of texts.
class Dropdown : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DropdownBase)
    Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(QStringList options READ Options WRITE SetOptions NOTIFY optionsChanged)
    Q_PROPERTY(bool expanded READ Expanded WRITE SetExpanded NOTIFY changed)

public:
    const QStringList& Options() const { return _options; }
    void SetOptions(const QStringList& options)
    {
        if (Change(_options, options))
            Q_EMIT optionsChanged();
    }

    /// The index of the choice; 0 while there are no options.
    int Value() const { return std::max(0, std::min(_value, int(_options.size()) - 1)); }
    QString Text() const { return _options.value(Value()); }

    /// Raises the change event, as a pick does.
    void SetValue(int value)
    {
        const int before = Value();
        SetValueWithoutNotify(value);
        if (Value() != before && isComponentComplete()) {
            Q_EMIT picked(Value());
            onValueChanged.Raise(Value());
        }
    }
    void SetValueWithoutNotify(int value) { Change(_value, value); }

    bool Expanded() const { return _expanded; }
    void SetExpanded(bool expanded)
    {
        if (expanded != _expanded)
            onExpanding.Raise(expanded);
        Change(_expanded, expanded);
    }

    Event<int> onValueChanged;
    /// Raised just before the list opens (true) or closes (false).
    Event<bool> onExpanding;

Q_SIGNALS:
    void optionsChanged();
    void picked(int value);

private:
    QStringList _options;
    int _value = 0;
    bool _expanded = false;
};
