#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Toggle.h"
#include "net/records/AccessStatus.h"

namespace Panels::GameSettingsPanel {

/// One level of a topic family. Its object is a toggle named by the level, two below the object named by the family.
class TopicButton : public Component
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ClassTopicButton)

public:
    bool Equals(const TopicButton& other) const { return topic == other.topic; }
    void SetInteractable(bool interactable) { toggle->SetInteractable(interactable); }

    QPointer<Toggle> toggle;
    int level = 0;
    /// Such as "S4".
    QString topic;
    int topic_id = 0;

protected:
    void OnCreate() override
    {
        toggle = Object().GetComponent<Toggle>();
        level = Object().Name().toInt();
        topic = Object().Parent().Parent().Name() + Object().Name();
        topic_id = AccessStatus::GetOldTopic(topic);
    }
};

} // namespace Panels::GameSettingsPanel
