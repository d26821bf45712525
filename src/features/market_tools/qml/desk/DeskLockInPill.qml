import QtQuick
import Tessaron.Core
import Tessaron.Desk

// When a lock-in ends, as a tinted stadium pill in its urgency's tone.
Rectangle {
    id: pill
    objectName: "deskLockInPill"
    property var row: ({})
    property color tone: DeskPalette.textSecondary

    implicitWidth: content.implicitWidth + 16
    implicitHeight: 22
    radius: 11
    color: Qt.alpha(tone, DeskPalette.isDark ? 0.16 : 0.11)
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 5
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: pill.row.remainingDays > 0 ? "hourglass" : "lock-open"; size: 11; color: pill.tone }
        AppText {
            objectName: "deskLockInPillLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: pill.row.pillLabel ?? ""
            style: DeskText.caption.size(11.5).weight(600).color(pill.tone)
        }
    }
}
