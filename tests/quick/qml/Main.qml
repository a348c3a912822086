// The test window: every kind of text the Qt Quick layer reaches.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    id: window
    objectName: "MainWindow"
    width: 480
    height: 360
    visible: true
    title: qsTr("Files")

    property int count: 3
    //% "Welcome"
    readonly property string byId: qsTrId("files-welcome")
    readonly property string shared: qsTranslate("Shared", "Close")
    readonly property string verb: qsTr("Open", "verb")
    readonly property string plural: qsTr("%n file(s)", "", count)
    property alias stack: stack
    property alias fileModel: fileModel
    property alias dialog: dialog

    Action {
        id: openAction
        objectName: "openAction"
        text: qsTr("Open")
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "openButton"
                action: openAction
            }
            Label {
                objectName: "pluralLabel"
                text: window.plural
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        Label {
            id: status
            objectName: "status"
        }
        Label {
            id: note  // reached by its id: it has no objectName
            text: qsTr("Note")
        }
        Row {
            objectName: "row"
            Rectangle { objectName: "firstBox"; width: 40; height: 10 }
            Rectangle { width: 40; height: 10 }
        }
        TextField {
            objectName: "nameField"
            placeholderText: qsTr("Your name")
        }
        ComboBox {
            objectName: "sizeBox"
            model: ["Small", "Large"]
        }
        Button {
            objectName: "sendButton"
            text: qsTr("Send")
            ToolTip.text: qsTr("Sends the files")
            ToolTip.visible: hovered
        }
        TabBar {
            TabButton {
                objectName: "filesTab"
                text: qsTr("Files")
            }
        }
        ListView {
            objectName: "fileList"
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            model: ListModel { id: fileModel }
            delegate: Label { text: name }
        }
        StackView {
            id: stack
            objectName: "stack"
            Layout.fillWidth: true
            Layout.fillHeight: true
            initialItem: Page {
                objectName: "firstPage"
                title: qsTr("First page")
            }
        }
    }

    Menu {
        objectName: "fileMenu"
        title: qsTr("File")
        MenuItem {
            objectName: "quitItem"
            text: qsTr("Quit")
        }
    }

    Dialog {
        id: dialog
        objectName: "confirmDialog"
        title: qsTr("Confirm")
        standardButtons: Dialog.Ok | Dialog.Cancel
    }

    Component {
        id: secondPage
        Page {
            objectName: "secondPage"
            title: qsTr("Second page")
        }
    }

    function pushSecondPage() { stack.push(secondPage) }
    function addFile(name) { fileModel.append({ "name": name }) }

    // Set from JavaScript: no binding follows the language, the window's
    // section does.
    Component.onCompleted: status.text = qsTr("Ready")
}
