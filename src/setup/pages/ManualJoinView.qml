import QtQuick
import Vandelix.Setup

IllustratedPage {
    readonly property alias page: page
    readonly property alias phoneHint: phone
    readonly property alias computerHint: computer

    objectName: "ManualPage"
    headingKey: "SetupJoinTitle"
    // Shows the device that the first step names.
    picture: computer.visible ? "setup/join-computer.svg" : "setup/join.svg"

    ManualSetupPage { id: page }
    SetupStep { id: phone; number: 1; key: "SetupJoinOnPhone" }
    SetupStep { id: computer; number: 1; key: "SetupJoinOnComputer" }
    SetupStep { number: 2; key: "SetupJoinNetwork" }
    SetupStep { number: 3; key: "SetupJoinReturn" }
}
