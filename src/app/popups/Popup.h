#pragma once

#include "engine/core/Component.h"

/// The value is the index of the panel that shows the message.
enum class PopupType { Default = 0, Classic = 1, Buttons = 2 };

/// One queued message.
struct PopupItem
{
    PopupType type = PopupType::Default;
    /// Seconds at full opacity.
    float showTime = 0;
    QString text;
    /// The labels of the two answer buttons, and what they do; either list may be empty.
    QStringList buttons;
    std::vector<Action> buttonsCallback;
};

class IPopup
{
public:
    virtual ~IPopup() = default;

    virtual void SetText(const QString& text) = 0;
    virtual void SetActive(bool isActive) = 0;
    virtual void ChangeTransparency(float transparency) = 0;
};

/// The look of one kind of message. PopupController decides when it shows what.
class Popup : public Component, public IPopup
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    void ChangeTransparency(float) override {}
    void SetActive(bool) override {}
    void SetText(const QString&) override {}
    virtual void SetElement(const PopupItem&) {}
};
