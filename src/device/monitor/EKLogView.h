#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Field.h"
#include "engine/widgets/ListBox.h"

/// One line of the monitor's log view. A click shows it whole.
class LogItemView : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, messageText)
    SCENE_OBJECT(bgImage)

public:
    void UpdateView(const QString& text, int index);
    Q_INVOKABLE void OnClick() const;

private:
    QString _text;
};

/// The monitor's list of traffic lines.
class EKLogView : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, title)
    SCENE_REF(ListBox, logsRect)
    SCENE_OBJECT(selectedLogPanel)
    SCENE_REF(Field, selectedLogText)

public:
    void Show(const QString& heading, const QStringList& lines);
    Q_INVOKABLE void Hide() const { SetActive(false); }
    void AddLog(const QString& text);
    /// Shows one line where it can be copied.
    void OpenLog(const QString& text) const;
    Q_INVOKABLE void CloseLog() const { selectedLogPanel.SetActive(false); }

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    QStringList _lines;
    bool _hasChanged = false;
    bool _jumpsToEnd = false;
};
