import QtQuick
import Vandelix.Engine
import Vandelix.Bank
import Vandelix.Editions

// The bank alone, for an account of the developer's choice.
Item {
    AtmStage { machine: Atm {} }
    AtmTest { id: bench; testData: [{ login: login.text, password: password.text }] }

    Column {
        anchors { right: parent.right; top: parent.top; margins: 6; topMargin: 200 }
        spacing: 8

        Field { id: login; objectName: "TestLogin"; width: 140; size: 14; placeholderText: "Login"; leftPadding: 10; rightPadding: 10 }
        Field { id: password; objectName: "TestPassword"; width: 140; size: 14; placeholderText: "Password"; leftPadding: 10; rightPadding: 10; contentType: FieldBase.Password }
        Button { objectName: "TestSignIn"; width: 140; text: "Sign in"; size: 18; onClicked: bench.SignIn() }
        Button {
            width: 140
            text: "Parsers"
            size: 18
            color: Theme.teal
            onClicked: text = [bench.ParserTest(), bench.ParserTest1(), bench.ParserTest2()].join(" ")
        }
    }
}
