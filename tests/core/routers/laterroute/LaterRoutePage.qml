import QtQuick
import Tessaron.LaterRoute

// A routed page whose module nothing imports before its route opens.
Item {
    objectName: "laterRoutePage"
    required property string symbol
    readonly property string mark: laterMark.text
    LaterMark { id: laterMark }
}
