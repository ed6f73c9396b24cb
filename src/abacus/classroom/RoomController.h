#pragma once

#include "abacus/hands/AbacusAnimator.h"
#include "engine/core/Singleton.h"
#include "engine/widgets/Button.h"

class ISchoolBoard;

namespace AR {

/// Runs the classroom. Without lessons it brings the grandpa in to greet the pupil; with them it serves the lessons.
class RoomController : public Component, public Singleton<RoomController>
{
    Q_OBJECT
    QML_ELEMENT
    /// An `ISchoolBoard`.
    SCENE_REF(Component, schoolBoard)
    SCENE_REF(AR::AbacusAnimator, abacusAnimator)
    SCENE_OBJECT(teacherPlace)
    /// Optional, and shown only in an edition with lessons.
    SCENE_REF(Button, exitTapestryBtn)
    /// Optional.
    SCENE_REF(Label, deskText)

public:
    using Component::Component;

    void SetAlloweNumbers(int themeId, int capacity);
    void SetDeskText(const QString& text);
    Q_INVOKABLE void ExitSchool();
    /// The pupil leaves an example.
    void ExitExampleRoutine();

protected:
    void OnStart() override;

private:
    void WelcomePupil();
    void ServeLessons();
    Routine Greeting();
    ISchoolBoard* Board() const;
};

} // namespace AR
