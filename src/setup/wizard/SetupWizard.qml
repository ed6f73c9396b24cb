import QtQuick
import Vandelix.Engine
import Vandelix.Setup

// The wizard's frame, its pages and the links between them. It fits any area from about 960 by 620 units up.
Item {
    id: wizard

    property alias ground: backdrop.color
    property alias needCheckWifi: setup.needCheckWifi
    property alias needShowSetup: setup.needShowSetup
    // Offers to set up all the devices found at once.
    property bool forClass: false

    WiFiSetup { id: setup; abacusSetup: shown; audioListener: ears }
    UIController { bg: background }
    AudioListener { id: ears; enabled: false }
    AndroidLogHelper {}

    Item {
        id: background

        anchors.fill: parent

        Item {
            id: shown

            objectName: "SetupWizard"
            anchors.fill: parent
            visible: false

            SetupPages {
                id: pages

                startPage: start.page
                loadingPopup: loading.popup
                closeBtn: sheet.closeButton
                previousButton: previous
                nextButton: next
                refreshButton: refresh
            }

            Backdrop { id: backdrop }
            Sheet {
                id: sheet

                anchors { centerIn: parent; verticalCenterOffset: 12 }
                width: Math.min(parent.width - 64, 1060)
                height: Math.min(parent.height - 76, 620)
                titleKey: "SetupTitle"
                accent: Theme.teal

                Item {
                    anchors { fill: parent; bottomMargin: buttons.used ? buttons.height + Theme.gap : 0 }

                    StartView {
                        id: start

                        page.errorPage: faultPage
                        page.manualSetupButton: manualButton
                        page.manualSetupPageFromButton: manualIntroPage
                        page.manualSetupPage: manual.page
                        page.mobileManualHintPage: manual.phoneHint
                        page.pcManualHintPage: manual.computerHint
                    }
                    IllustratedPage {
                        objectName: "FaultPage"
                        headingKey: "SetupFaultTitle"
                        picture: "setup/restart.svg"

                        Page2Error { id: faultPage; previousPage: start.page; forceNextButton: true }
                        SetupStep { number: 1; key: "SetupFaultRestart" }
                        SetupStep { number: 2; key: "SetupWaitForBlue" }
                        SetupStep { number: 3; key: "SetupFaultRepeat" }
                    }
                    IllustratedPage {
                        objectName: "ManualIntroPage"
                        headingKey: "SetupManualButton"
                        picture: "setup/light-blue.svg"

                        ManualSetupFromButtonPage { id: manualIntroPage; previousPage: start.page; nextPage: manual.page }
                        SetupStep { number: 1; key: "SetupWaitForBlue" }
                        SetupStep { number: 2; key: "SetupHavePassword" }
                    }
                    ManualJoinView {
                        id: manual

                        page.previousPage: start.page
                        page.previousFromButtonPage: manualIntroPage
                        page.nextPage: password.page
                    }
                    WiFiCheckView {
                        id: wifi

                        page.previousPage: start.page
                        page.nextPageContainer: devices.page
                        page.redPageContainer: devices.page
                    }
                    DeviceListView {
                        id: devices

                        forClass: wizard.forClass
                        page.previousPage: start.page
                        page.greenPreviousPage: start.page
                        page.nextPage: mobilePage
                        page.altNextPage: mobilePage
                    }
                    IllustratedPage {
                        objectName: "MobileDataPage"
                        headingKey: "SetupMobileTitle"
                        picture: "setup/mobile-data.svg"

                        MobileDataPage {
                            id: mobilePage

                            previousPage: devices.page
                            greenPageContainer: finishPage
                            redPageContainer: password.page
                        }
                        SetupStep { icon: "info"; key: "SetupMobileHint" }
                        Button {
                            key: "SetupOpenSettings"
                            icon: "gear"
                            color: Theme.teal
                            onClicked: mobilePage.OpenMobileSetting()
                        }
                    }
                    PasswordView {
                        id: password

                        page.qrScanner: camera.scanner
                        page.previousPage: devices.page
                        page.previousManualSetupPage: manual.page
                        page.nextPage: checkPage
                    }
                    NetworkListView { page.previousPage: password.page }

                    // These two are seen only through the loading pop-up.
                    Item {
                        visible: false

                        WifiCheck {
                            id: checkPage

                            isRefresh: true
                            isButtons: false
                            previousPage: password.page
                            successPage: finishPage
                        }
                    }
                    Item {
                        visible: false

                        FinishPage {
                            id: finishPage

                            isRefresh: true
                            isButtons: false
                            previousPage: password.page
                            rejoinHint: loading.rejoinHint
                        }
                    }
                    ReportView { page.nextPage: donePage; page.errorPage: faultPage }
                    IllustratedPage {
                        objectName: "DonePage"
                        headingKey: "SetupDoneTitle"
                        picture: "setup/home.svg"

                        SetupPage { id: donePage }
                        SetupStep { icon: "check"; color: Theme.leaf; key: "SetupDoneHint" }
                        Button { width: 220; key: "OkText"; color: Theme.leaf; onClicked: sheet.closeButton.Click() }
                    }
                }
                SetupLoading {
                    id: loading

                    anchors.fill: parent
                    onStopClicked: pages.StopLoading()
                }
                Item {
                    id: buttons

                    // A page without any of these buttons, such as the first one where the device cannot join a
                    // network by itself, takes the whole height.
                    readonly property bool used: previous.visible || refresh.visible || next.visible
                                                 || (manualButton.visible && start.visible)

                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: next.height

                    Button {
                        id: previous

                        objectName: "Previous"
                        key: "BackButtonText"
                        icon: "back"
                        color: Theme.paperShade
                        onClicked: pages.PreviousPage()
                    }
                    Button {
                        id: manualButton

                        anchors.horizontalCenter: parent.horizontalCenter
                        opacity: start.visible ? 1 : 0
                        enabled: start.visible
                        key: "SetupManualButton"
                        icon: "wrench"
                        color: Theme.paperShade
                        onClicked: start.page.OnManualSetup()
                    }
                    RoundButton {
                        id: refresh

                        objectName: "Refresh"
                        x: previous.width + Theme.gap
                        width: Theme.touch
                        icon: "refresh"
                        color: Theme.paperShade
                        onClicked: pages.Refresh()
                    }
                    Button {
                        id: next

                        objectName: "Next"
                        anchors.right: parent.right
                        width: Math.max(200, implicitWidth)
                        key: "SetupNext"
                        icon: "forward"
                        color: Theme.leaf
                        onClicked: pages.OnNextButton()
                    }
                }
            }
            QrScannerView { id: camera }
        }
    }
}
