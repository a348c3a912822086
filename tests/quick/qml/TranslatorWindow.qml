// The translator mode's test window: a qsTr() button, a text set from
// JavaScript and keyed by name, labels of a fixed width, one in a big font, a dialog.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    objectName: "MainWindow"
    width: 400
    height: 300
    visible: true

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        Label {
            id: status
            objectName: "status"
        }
        Button {
            objectName: "sendButton"
            text: qsTr("Send")
        }
        Label {
            objectName: "narrowLabel"
            text: qsTr("Short")
            Layout.preferredWidth: 60
            Layout.maximumWidth: 60
            elide: Text.ElideRight
        }
        Label {
            objectName: "bigLabel"
            text: qsTr("Big")
            font.pixelSize: 40
            Layout.preferredWidth: 120
            Layout.maximumWidth: 120
        }
    }

    Dialog {
        objectName: "confirmDialog"
        title: qsTr("Confirm")
        anchors.centerIn: parent
        width: 240
        Label {
            objectName: "question"
            text: qsTr("Send the files?")
        }
    }

    Component.onCompleted: status.text = qsTr("Ready")
}
