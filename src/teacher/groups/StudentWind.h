/*
 * Declares a window that keeps no pupil of its own, just the texts from the last SetValues call.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "foundation/store/Student.h"
#include "teacher/screens/Window.h"

namespace Quillon {

/// What is known of one pupil.
class StudentWind : public Window
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, studName)
    SCENE_REF(Label, group)
    SCENE_REF(Label, teacher)
    SCENE_REF(Label, gmail)
    SCENE_REF(Label, status)

public:
    // `stat` is shown as given; `st.status` is not read.
    void SetValues(const Student& st, const QString& stat);
};

} // namespace Quillon
