import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The bar under a paged table while its next page loads.
//   DeskLoadingMoreBar { width: parent.width; visible: notifier.loadingMore }
Item {
    id: bar
    objectName: "deskLoadingMoreBar"

    property real spinnerStroke: 1.8
    implicitHeight: 34
    height: 34

    Rectangle {
        width: parent.width
        height: 1
        color: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"
    }
    Row {
        anchors.centerIn: parent
        spacing: 8
        Item {
            width: 12
            height: 12
            anchors.verticalCenter: parent.verticalCenter
            DeskInlineSpinner { anchors.centerIn: parent; scale: 12 / 14; strokeWidth: bar.spinnerStroke }
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: "Loading"
            style: DeskText.caption
        }
    }
}
