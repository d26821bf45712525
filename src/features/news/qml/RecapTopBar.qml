import QtQuick
import Tessaron.Core

// The segmented progress bars (one continuous bar past 12 stories), the
// batch's title over its subtitle, and "Close".
Item {
    id: topBar
    property var player
    // Until the page hands its player over.
    readonly property var p: player ? player : ({storyCount: 0, progress: 0, position: 0, title: "", subtitle: ""})
    signal closeClicked()
    height: column.implicitHeight + 16
    Column {
        id: column
        x: 12
        y: 10
        width: parent.width - 24
        spacing: 10
        Row {
            objectName: "recapProgress"
            visible: topBar.p.storyCount > 0
            width: parent.width
            height: 3
            spacing: 4
            readonly property int count: topBar.p.storyCount
            readonly property bool segmented: count <= 12
            Repeater {
                model: parent.segmented ? parent.count : 1
                Rectangle {
                    required property int index
                    width: parent.segmented ? (parent.width - 4 * (parent.count - 1)) / parent.count : parent.width
                    height: 3
                    radius: 1.5
                    color: Qt.rgba(1, 1, 1, 0.28)
                    readonly property real fill: {
                        const p = topBar.p
                        const progress = p.progress
                        if (!parent.segmented)
                            return p.position >= p.storyCount ? 1 : Math.max(0, Math.min(1, (p.position + progress) / p.storyCount))
                        if (index < p.position)
                            return 1
                        if (index > p.position)
                            return 0
                        return progress
                    }
                    Rectangle { width: parent.width * parent.fill; height: 3; radius: 1.5; color: "white" }
                }
            }
        }
        Row {
            width: parent.width
            spacing: 8
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "sparkles"; size: 18; color: "#FFD166" }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 70
                AppText { objectName: "recapTitle"; width: parent.width; text: topBar.p.title; color: "white"; font.pixelSize: 14; font.weight: Font.DemiBold; elide: Text.ElideRight }
                AppText { visible: topBar.p.subtitle !== ""; width: parent.width; text: topBar.p.subtitle; color: Qt.rgba(1, 1, 1, 0.65); font.pixelSize: 11 }
            }
            Item {
                objectName: "recapClose"
                Accessible.role: Accessible.Button
                Accessible.name: "Close"
                Accessible.onPressAction: topBar.closeClicked()
                width: 36
                height: 36
                AppIcon { anchors.centerIn: parent; name: "x"; size: 20; color: "white" }
                MouseArea { anchors.fill: parent; onClicked: topBar.closeClicked() }
            }
        }
    }
}
