import QtQuick
import Vandelix.Abacus
import Vandelix.Exercises

// The classroom: the chalk board, and the abacus with the hands that demonstrate on it.
Item {
    property alias classroom: classroom
    readonly property alias runner: runner

    Classroom {
        id: classroom
        board: ChalkBoard { id: slate; abacus: classroom.abacus }
        schoolBoard: slate.board
        abacus.timerView: clock.view
        abacusClock: RoomClock { id: clock }
    }

    NewRoomController {
        id: runner
        mainCamera: classroom.camera
        sceneCamera: classroom.sceneCamera
        abacus: classroom.abacus
        submitButton: submit
    }
    SubmitAnswer { id: submit; visible: false; onClicked: runner.OnSubmit() }
    Connections {
        target: classroom.abacus
        function onAnswerChecked(isRight) { runner.CheckAnswer(isRight) }
    }
}
