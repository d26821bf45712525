import QtQuick
import Tessaron.Core
import Tessaron.Theme

// Three large figures side by side on a panel, split by hairlines: `stats`
// holds each one's name (its text's objectName), label, text and color.
ScannerPanel {
    id: trio

    property var stats: []

    Row {
        id: bigStats
        width: parent.width
        readonly property real cell: (width - 2) / 3
        Repeater {
            model: trio.stats
            delegate: Row {
                required property var modelData
                required property int index
                Rectangle { visible: index > 0; width: 1; height: 32; color: AppColors.border; anchors.verticalCenter: parent.verticalCenter }
                Column {
                    width: bigStats.cell
                    spacing: 3
                    AppText { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.label; style: AppTextStyle.text10Medium.letterSpacing(1.1).textTertiary }
                    AppText {
                        objectName: modelData.name
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.text
                        style: AppTextStyle.text16Bold.color(modelData.color)
                    }
                }
            }
        }
    }
}
