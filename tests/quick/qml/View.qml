// A second engine's scene, shown by a QQuickView.
import QtQuick

Rectangle {
    width: 100
    height: 40
    property string caption: qsTranslate("Shared", "Close")
}
