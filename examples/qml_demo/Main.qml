// The Qt Quick example: every text is qsTr() (or set from JavaScript and
// keyed by name); the language files in languages/ switch them all.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    id: window
    objectName: "MainWindow"
    width: 560
    height: 400
    visible: true
    title: qsTr("File Browser")

    Action {
        id: openAction
        objectName: "openAction"
        text: qsTr("&Open")
        onTriggered: stack.push(detailsPage, { "fileName": files.get(list.currentIndex).name })
    }
    Action {
        id: deleteAction
        objectName: "deleteAction"
        text: qsTr("&Delete")
        onTriggered: confirmDialog.open()
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton { objectName: "openButton"; action: openAction }
            ToolButton { objectName: "deleteButton"; action: deleteAction }
            ToolButton {
                objectName: "backButton"
                text: qsTr("Back")
                enabled: stack.depth > 1
                onClicked: stack.pop()
            }
            Item { Layout.fillWidth: true }
            ToolButton {
                objectName: "languageButton"
                text: qsTr("Language")
                onClicked: languageMenu.open()
                Menu {
                    id: languageMenu
                    objectName: "languageMenu"
                    Repeater {
                        model: languages.files
                        MenuItem {
                            text: modelData.title
                            checkable: true
                            checked: modelData.file === languages.current
                            onTriggered: languages.choose(modelData.file)
                        }
                    }
                }
            }
        }
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Page {
            objectName: "filesPage"
            title: qsTr("Files")
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 12
                Label {
                    objectName: "heading"
                    text: qsTr("Files in this folder")
                    font.bold: true
                }
                ListView {
                    id: list
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: ListModel {
                        id: files
                        ListElement { name: "report.odt" }
                        ListElement { name: "budget.ods" }
                        ListElement { name: "photo.png" }
                    }
                    delegate: ItemDelegate {
                        width: ListView.view.width
                        text: name
                        highlighted: ListView.isCurrentItem
                        onClicked: list.currentIndex = index
                    }
                }
                Label {
                    objectName: "countLabel"
                    text: qsTr("%n file(s) in the folder", "", files.count)
                }
                Label {
                    id: status
                    objectName: "status"
                }
            }
        }
    }

    Component {
        id: detailsPage
        Page {
            property string fileName
            title: qsTr("Details")
            Label {
                anchors.centerIn: parent
                text: qsTr("Details of %1").arg(fileName)
            }
        }
    }

    Dialog {
        id: confirmDialog
        objectName: "confirmDialog"
        anchors.centerIn: parent
        width: 320
        title: qsTr("Delete the file?")
        standardButtons: Dialog.Ok | Dialog.Cancel
        modal: true
        Label { text: qsTr("It cannot be brought back.") }
        onAccepted: {
            files.remove(list.currentIndex)
            status.text = qsTr("File deleted")
        }
    }

    // Set from JavaScript: the window's section ([MainWindow] status.text)
    // gives it in each language.
    Component.onCompleted: status.text = qsTr("Ready")
}
