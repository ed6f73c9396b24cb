#pragma once

#include "engine/widgets/Button.h"
#include "exercises/homework/UINextSetPanel.h"
#include "net/records/Homework.h"
#include "net/records/OldApiRecords.h"

/// Shows the next set of a homework that has a date: the new server's, or the old one's manual homework.
class UIHomework : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// Its parent is the header strip.
    SCENE_REF(Label, headerText)
    SCENE_REF(UINextSetPanel, gamePanel)
    SCENE_REF(Button, cancelButton)

public:
    void Init();
    /// Shows neither a set nor a header.
    void Clear();
    // Without a set, both say that there is no homework.
    void UpdateHomework(std::optional<ManualHomeworkResponse> homework);
    void UpdateNewHomework(std::optional<Homework> homework);
    void UpdateLanguage();
    /// Leaves the homework; from a mandatory one, that means signing out.
    Q_INVOKABLE void OnCancel();

protected:
    void OnCreate() override { ShowStrip(false); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowStrip(bool shown) const { SceneObject(headerText).Parent().SetActive(shown); }
    void ShowNoHomework();

    std::optional<ManualHomeworkResponse> savedHomework;
    std::optional<Homework> savedNewHomework;
    bool isNew = false;
};
