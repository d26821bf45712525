import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// The entries or targets of a plan: label, price with its distance from the
// last price, shares, amount and the alert mark, 40 a row, then the notes.
Rectangle {
    id: table
    property var levels: []
    property string amountHeader: "Cost"
    property color accent: DeskPalette.blue
    property color alertColor: "#009E72"
    readonly property var noted: levels.filter(l => (l.note ?? "") !== "")

    implicitHeight: lines.implicitHeight
    radius: 10
    color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.04) : Qt.alpha(DeskPalette.text, 0.03)

    Column {
        id: lines
        width: table.width
        RowLayout {
            x: 12
            width: parent.width - 24
            height: 30
            spacing: 8
            Item { Layout.preferredWidth: 54 }
            AppText { Layout.fillWidth: true; Layout.preferredWidth: 5; horizontalAlignment: Text.AlignRight; text: "Price"; style: DeskText.caption }
            AppText { Layout.fillWidth: true; Layout.preferredWidth: 4; horizontalAlignment: Text.AlignRight; text: "Shares"; style: DeskText.caption }
            AppText { Layout.fillWidth: true; Layout.preferredWidth: 5; horizontalAlignment: Text.AlignRight; text: table.amountHeader; style: DeskText.caption }
            Item { Layout.preferredWidth: 24 }
        }
        Repeater {
            model: table.levels
            RowLayout {
                required property var modelData
                x: 12
                width: lines.width - 24
                height: 40
                spacing: 8
                Row {
                    Layout.preferredWidth: 54
                    spacing: 6
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 6; height: 6; radius: 3; color: table.accent }
                    AppText { text: modelData.label; style: DeskText.label }
                }
                Column {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 5
                    AppText { width: parent.width; horizontalAlignment: Text.AlignRight; text: modelData.price; style: DeskText.number }
                    AppText {
                        visible: modelData.distance !== ""
                        width: parent.width
                        horizontalAlignment: Text.AlignRight
                        text: modelData.distance
                        style: DeskText.caption.size(10.5)
                    }
                }
                AppText { Layout.fillWidth: true; Layout.preferredWidth: 4; horizontalAlignment: Text.AlignRight; text: modelData.shares; style: DeskText.number }
                AppText { Layout.fillWidth: true; Layout.preferredWidth: 5; horizontalAlignment: Text.AlignRight; text: modelData.amount; style: DeskText.number }
                Item {
                    Layout.preferredWidth: 24
                    implicitHeight: 14
                    JournalAlertMark { anchors.centerIn: parent; visible: modelData.alert; tint: table.alertColor }
                }
            }
        }
        Rectangle { visible: table.noted.length > 0; width: parent.width; height: 1; color: DeskPalette.border }
        Repeater {
            model: table.noted
            AppText {
                required property var modelData
                x: 12
                width: lines.width - 24
                topPadding: 6
                bottomPadding: 6
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                text: "<b>" + modelData.label + "</b>&nbsp;&nbsp;" + modelData.note.replace(/&/g, "&amp;").replace(/</g, "&lt;")
                style: DeskText.caption
            }
        }
    }
}
