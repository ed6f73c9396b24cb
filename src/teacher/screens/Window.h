#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/ModalWindow.h"

namespace Quillon {

/// A dialog. Its object stays active, and holds the window control that comes and goes.
class Window : public Component
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Init();
    virtual void OnShowed();
    virtual void Open();
    Q_INVOKABLE virtual void Close();
    bool IsShowing() const { return leanWind && leanWind->IsOpen(); }

    QPointer<ModalWindow> leanWind;
};

} // namespace Quillon
