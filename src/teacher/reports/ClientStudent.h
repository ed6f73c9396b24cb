#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Field.h"
#include "teacher/reports/DeviceReports.h"

class EKelinta;

/// For developers: plays a pupil's side of the classroom socket, as far as there is one.
class ClientStudent : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Field, idInpF)
    SCENE_REF(Field, groupInpF)
    SCENE_REF(Button, connectBtn)

public:
    // Both end in `Api::NotImplementedException`.
    static void SendAbacusInfo(const EKelinta* device);
    void SendStat(const std::optional<StatQUOR>& stat) const;

    StatQUOR statTest;
    /// Runs when the device manager has loaded.
    Action action;

protected:
    void OnCreate() override;
};
