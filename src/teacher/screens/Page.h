#pragma once

#include "engine/core/Component.h"

namespace Quillon {

/// A whole screen of the teacher's edition.
class Page : public Component
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void Open()
    {
        Object().Parent().SetActive(true);
        SetActive(true);
    }
    virtual void Close() { SetActive(false); }
};

} // namespace Quillon
