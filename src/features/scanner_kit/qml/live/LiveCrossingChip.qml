import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A "Crossed today" filter chip: an arrow, the label and the number of
// results with that crossing, in the rise or fall colour. A chip with no
// results that is not selected is disabled (drawn at 45 %).
Rectangle {
    id: chip

    property string label
    property bool selected: false
    property bool isUp: true
    property var count: null
    property var tapAction: null

    // A selection click for haptic feedback, before the tap's action.
    signal selectionClick()

    readonly property color tone: isUp ? AppColors.gain : AppColors.loss
    readonly property bool hasCount: count !== null && count !== undefined
    readonly property bool chipEnabled: selected || !hasCount || count !== 0

    implicitWidth: content.implicitWidth + 24
    implicitHeight: 32
    radius: 14
    opacity: chipEnabled ? 1 : 0.45
    color: selected ? Qt.rgba(tone.r, tone.g, tone.b, 0.14) : AppColors.card
    border.width: selected ? 1.4 : 1
    border.color: selected ? Qt.rgba(tone.r, tone.g, tone.b, 0.7) : AppColors.border
    Behavior on color { ColorAnimation { duration: 200 } }
    Behavior on border.color { ColorAnimation { duration: 200 } }
    Behavior on border.width { NumberAnimation { duration: 200 } }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 5
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: chip.isUp ? "arrow-up-right" : "arrow-down-right"
            size: 14
            color: chip.tone
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.label
            style: AppTextStyle.text12SemiBold.textPrimary
        }
        Rectangle {
            objectName: "crossingCount"
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.hasCount
            width: visible ? countText.implicitWidth + 10 : 0
            height: 18
            radius: 9
            color: Qt.rgba(chip.tone.r, chip.tone.g, chip.tone.b, 0.16)
            AppText {
                id: countText
                anchors.centerIn: parent
                text: chip.hasCount ? String(chip.count) : ""
                style: AppTextStyle.text11SemiBold.color(chip.tone)
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: chip.chipEnabled
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            chip.selectionClick()
            if (typeof chip.tapAction === "function")
                chip.tapAction()
        }
    }
}
