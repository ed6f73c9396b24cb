import QtQuick
import QtQuick3D
import Vandelix.Editions
import Vandelix.Engine
import Vandelix.Lessons

// The classroom of the school edition, where the grandpa gives lessons.
KelintaSchool {
    id: scene

    property alias teacherMode: player.isTeacherMode
    readonly property alias lessonSource: downloader

    LessonsController {
        id: player

        lessonCreator: creator
        controlAnim: presenter.gestures
        controlAudio: presenter.voice
        abacus: scene.classroom.abacus
        _controlBanner: controlBanner
        showSkipBackButtons: true
    }
    LessonCreator { id: creator }
    LessonCache {}
    LessonDownloader { id: downloader }
    TeacherApp {}
    SaveLoadLessonsProgress {}
    StatRequest {}
    SchoolSceneManager {}

    classroom.teacherPlace.data: Presenter { id: presenter }

    LessonNotice {
        id: controlBanner

        objectName: "ControlBanner"
        icon: "timer"
        accent: Theme.persimmon
        headingKey: "ControlFailedTitle"
        textKey: "ControlFailedText"
    }
}
