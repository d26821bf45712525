import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A row's alert: compact (or with none armed) a bell button whose tooltip
// says it; else a pill with the alert's short label, amber once hit.
Item {
    id: cell

    required property var row
    property bool compact: true
    property var tapAction: null

    readonly property color themeGreen: DeskPalette.isDark ? DeskPalette.brandGreen : "#007A58"
    readonly property string label: row.alertLabel
    readonly property color tone: row.alertHit ? DeskPalette.amber : themeGreen

    implicitWidth: compact || !row.alertActive ? 26 : pill.implicitWidth
    implicitHeight: 26

    DeskIconButton {
        objectName: "deskWatchlistAlert_" + cell.row.symbol
        visible: cell.compact || !cell.row.alertActive
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: cell.compact ? parent.right : undefined
        boxSize: 26
        iconSize: 14
        icon: !cell.row.alertActive ? "bell-plus" : cell.row.alertHit ? "bell-ring" : "bell"
        color: !cell.row.alertActive ? Qt.alpha(DeskPalette.textMuted, 0.55) : cell.tone
        tooltip: !cell.row.alertActive ? "Set alert" : cell.row.alertHit ? "Hit: " + cell.label : cell.label
        // A reader hears the stock along with the verb; the tooltip follows.
        accessibleName: (!cell.row.alertActive ? "Set alert" : "Edit alert") + " for " + cell.row.symbol
        pressAction: () => { if (typeof cell.tapAction === "function") cell.tapAction() }
    }

    DeskHover {
        id: pill
        objectName: "deskWatchlistAlertPill_" + cell.row.symbol
        visible: !cell.compact && cell.row.alertActive
        anchors.verticalCenter: parent.verticalCenter
        radius: 13
        leftPadding: 9
        rightPadding: 9
        topPadding: 4
        bottomPadding: 4
        color: Qt.alpha(cell.tone, 0.10)
        hoverColor: Qt.alpha(cell.tone, 0.18)
        tooltip: "Edit alert"
        tapAction: () => { if (typeof cell.tapAction === "function") cell.tapAction() }
        accessibleName: "Edit alert for " + cell.row.symbol + ", " + pillText.text
        Row {
            spacing: 5
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: cell.row.alertHit ? "bell-ring" : "bell"
                size: 13
                color: cell.tone
            }
            AppText {
                id: pillText
                anchors.verticalCenter: parent.verticalCenter
                text: cell.row.alertHit ? "Hit " + cell.label.toLowerCase() : cell.label
                textFormat: Text.PlainText
                maximumLineCount: 1
                style: DeskText.numberSmall.size(11.5).weight(600).color(cell.tone)
            }
        }
    }
}
