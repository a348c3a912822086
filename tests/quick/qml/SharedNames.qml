// Items that share a name: the same card put in twice (each has its own
// "title" id), and a repeater's rows, which nothing tells apart.
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    objectName: "Pages"
    width: 300
    height: 200
    visible: true

    component Card: Page {
        property string heading
        Label { id: title; text: heading }
    }

    Column {
        Card { id: home; heading: "Home" }
        Card { id: settings; heading: "Settings" }
        Label { id: status; text: "Ready" }
        Repeater {
            model: 2
            Label { objectName: "row"; text: "Row" }
        }
    }
}
