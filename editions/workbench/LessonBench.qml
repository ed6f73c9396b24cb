import QtQuick
import Vandelix.Editions
import Vandelix.Engine
import Vandelix.Exercises
import Vandelix.Lessons

// The lesson scene in teacher mode, with the authors' tools. Open it before an edition is picked.
LessonScene {
    id: bench

    teacherMode: true

    ForTestLesoonScene {
        canvas: canvas
        lessonDownloader: bench.lessonSource
        lessonPanel: LessonPanel {}
        services: Item { AudioController {} }
    }
    CSVToJson { id: list }
    ChangeAudioFiles { id: recordings; pathToNewAudio: newAudio.text; pathToRootAudio: lessonsFolder.text }
    LessonUploadSettings { pathToDirectory: lessonsFolder.text }

    Item { id: canvas; anchors.fill: parent }

    RoundButton {
        objectName: "AuthorTools"
        anchors { top: parent.top; left: parent.left; margins: Theme.gap }
        icon: "pencil"
        color: Theme.teal
        onClicked: tools.Open()
    }
    ModalWindow {
        id: tools

        cardWidth: 860
        cardHeight: rows.height + 92
        titleText: "Authors' tools"
        accent: Theme.teal

        Column {
            id: rows

            width: parent.width
            spacing: 12

            Button {
                objectName: "WriteList"
                width: parent.width
                text: "Write the lesson list from LessonsData.csv"
                icon: "list"
                onClicked: outcome.text = list.CreateJsonLessonData() ? "The list is written." : "The list could not be written."
            }
            Label { text: "Folder of new recordings"; color: Theme.inkSoft }
            Field { id: newAudio; objectName: "NewAudio"; width: parent.width }
            Label { text: "Folder of the lessons to update"; color: Theme.inkSoft }
            Field { id: lessonsFolder; objectName: "RootAudio"; width: parent.width }
            Button {
                objectName: "CopyAudio"
                width: parent.width
                text: "Copy the recordings over the lessons' clips"
                icon: "sound"
                onClicked: outcome.text = recordings.TryCopyAudio() ? "The recordings are copied." : "Not copied: the folders do not match."
            }
            Label { text: "Number to set on the abacus"; color: Theme.inkSoft }
            Field { id: beads; objectName: "AbacusNumber"; width: parent.width; contentType: FieldBase.Integer }
            Button {
                objectName: "SetAbacus"
                width: parent.width
                text: "Set the abacus to this number"
                icon: "abacus"
                onClicked: bench.runner.Test(Number(beads.text))
            }
            Label { id: outcome; objectName: "Outcome"; width: parent.width; height: 36 }
        }
    }
}
