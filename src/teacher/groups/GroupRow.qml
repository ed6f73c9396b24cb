import QtQuick
import Vandelix.Engine
import Vandelix.Teacher

ListRow {
    component Fact: Cell {
        property alias icon: glyph.name

        size: 20
        color: Theme.inkSoft

        Icon { id: glyph; x: -32; anchors.verticalCenter: parent.verticalCenter; size: 24; color: Theme.wood }
    }

    objectName: "GroupRow"
    height: 150

    UIGroup {
        lessonDropdown: minutes
        startLessonBtn: start
        editStudents: pupils
        editGroupBtn: edit
        showStatBtn: statistics
        textGroupHeader: title
        textCalendar: day
        textTime: time
        textStudents: count
    }
    Cell { id: title; objectName: "Title"; x: 24; y: 14; width: facts.x - 80; height: 48; size: 30 }
    Row {
        id: facts

        anchors { right: parent.right; rightMargin: 8 }
        y: 14
        height: 48
        spacing: 44

        Fact { id: day; width: 160; icon: "calendar" }
        Fact { id: time; objectName: "Time"; width: 76; icon: "clock" }
        Fact { id: count; objectName: "Count"; width: 44; icon: "users" }
    }
    Row {
        x: 20
        y: 76
        spacing: 10

        QuietButton { id: pupils; objectName: "Pupils"; icon: "list"; key: "TeacherPupils" }
        QuietButton { id: statistics; objectName: "Statistics"; icon: "chart" }
        QuietButton { id: edit; objectName: "Edit"; icon: "pencil" }
    }
    Row {
        anchors { right: parent.right; rightMargin: 20 }
        y: 76
        height: 58
        spacing: 10

        HeadCell { width: 110; key: "TeacherMinutes"; horizontalAlignment: Text.AlignRight }
        Dropdown { id: minutes; objectName: "Minutes"; width: 110; height: 58; options: ["20", "30", "45", "60", "90", "120"]; value: 2 }
        QuietButton { id: start; objectName: "OpenLesson"; width: 260; icon: "play"; key: "TeacherToLesson"; color: Theme.leaf }
    }
}
