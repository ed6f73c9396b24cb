#pragma once

#include "engine/core/SceneObject.h"

namespace Quillon {

/// Appends a copy of `blueprint` to a list, and gives the row's component.
template <class Row>
Row* AddRow(QQmlComponent* blueprint, const SceneObject& list)
{
    return SceneObject::Instantiate(blueprint, list).GetComponent<Row>();
}

} // namespace Quillon
