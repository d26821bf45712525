import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.TradingJournal

// A plan's status as a tinted pill with a dot (draft neutral, active blue,
// completed gain, stopped out loss); dense in table rows.
Rectangle {
    id: chip
    objectName: "deskJournalStatusChip"
    property int status: 0
    property bool dense: false

    readonly property color tone: [DeskPalette.neutral, DeskPalette.blue, DeskPalette.gain, DeskPalette.loss][status] ?? DeskPalette.neutral

    implicitWidth: row.implicitWidth + 2 * (dense ? 7 : 8)
    implicitHeight: row.implicitHeight + 2 * (dense ? 2 : 3)
    radius: height / 2
    color: Qt.alpha(tone, DeskPalette.isDark ? 0.16 : 0.10)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 6; height: 6; radius: 3; color: chip.tone }
        AppText {
            objectName: "statusLabel"
            text: DeskJournalKit.statusLabels[chip.status] ?? ""
            style: DeskText.caption.size(chip.dense ? 11 : 11.5).weight(Font.DemiBold).color(chip.tone)
        }
    }
}
