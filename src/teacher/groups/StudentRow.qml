import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

ListRow {
    id: row

    property bool inClassList: false

    objectName: "StudentRow"

    UIStudent {
        id: pupil

        uIStudentType: row.inClassList ? UIStudent.Class : UIStudent.Simple
        numStudent: number
        fName: name
        sName: surname
        status: link
        abacus: sticker
        connectStatusTxt: online
        butShow: show
        buttDelete: remove
        addAbacusBtn: choose
        inClassToggle: present
        batteryImg: marks.battery
        wifiImg: marks.wifi
    }
    Cell { id: number; objectName: "Number"; x: 20; width: 44; color: Theme.inkSoft }
    Cell { id: name; objectName: "Name"; x: 68; width: row.inClassList ? lesson.x - 80 : 300; size: 26 }
    Cell { id: surname; x: 388; width: 400; size: 26; visible: !row.inClassList }
    QuietButton { id: show; objectName: "Details"; x: row.width - 68; y: 5; visible: !row.inClassList; icon: "info" }
    Item {
        id: lesson

        anchors.right: parent.right
        width: 700
        height: parent.height
        visible: row.inClassList

        CheckBox { id: present; objectName: "Present"; x: 30; y: 4 }
        Cell { id: online; objectName: "Online"; x: 16; width: 110; color: Theme.teal }
        QuietButton { id: choose; objectName: "ChooseAbacus"; x: 160; y: 5; icon: "abacus" }
        Cell { id: sticker; objectName: "Abacus"; x: 236; width: 270; size: 22 }
        DeviceMarks { id: marks; x: 520 }
        Cell { id: link; objectName: "Link"; x: 550; width: 40; color: Theme.berry }
        QuietButton { id: remove; objectName: "Delete"; x: 632; y: 5; icon: "trash"; ink: Theme.berry; onClicked: pupil.Delete() }
    }
}
