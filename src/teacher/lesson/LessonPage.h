#pragma once

#include "engine/widgets/Button.h"
#include "teacher/screens/Page.h"

namespace Quillon {

/// The page on which a lesson is prepared and run. It passes the devices' reports on to the results.
class LessonPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, backBtn)

public:
    void Open() override;

protected:
    void OnStart() override;

private:
    static void ListenToDevices();
};

} // namespace Quillon
