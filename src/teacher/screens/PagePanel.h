#pragma once

#include "engine/core/Component.h"

namespace Quillon {

/// One of the content areas of a page.
class Panel : public Component
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void Open() { SetActive(true); }
    virtual void Close() { SetActive(false); }
};

} // namespace Quillon
