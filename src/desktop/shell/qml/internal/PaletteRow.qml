import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Shell

// One result row of the command palette, 46 high: a symbol badge or an icon
// tile, the title over an optional subtitle, then the price and change of a
// stock or the row's hint, and the Enter mark on the selected row.
Item {
    id: row

    property string title
    property string subtitle
    property string icon
    property string hint
    property bool isStock: false
    property string symbol
    property real ltp: 0
    property real changePercent: 0
    property bool selected: false

    signal hovered
    signal tapped

    implicitHeight: 46
    Accessible.role: Accessible.ListItem
    Accessible.name: title
    Accessible.description: subtitle
    Accessible.selected: selected
    Accessible.onPressAction: tapped()

    Rectangle {
        id: tint
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        radius: 8
        color: row.selected ? Qt.rgba(0, 0.62, 0.447, DeskPalette.isDark ? 0.22 : 0.14) : "transparent"
    }

    Row {
        id: content
        anchors.fill: tint
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 0

        DeskSymbolBadge {
            objectName: "paletteRowBadge"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.isStock
            symbol: row.symbol
            size: 28
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: !row.isStock
            width: 28
            height: 28
            radius: 7
            color: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"

            AppIcon {
                anchors.centerIn: parent
                name: row.icon || "circle"
                size: 14
                color: row.selected ? DeskPalette.brandGreen : DeskPalette.textSecondary
            }
        }

        Item {
            width: 12
            height: 1
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - 40 - trailing.width - (mark.visible ? mark.width + 10 : 0)

            AppText {
                width: parent.width
                text: row.title
                style: DeskText.title
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            AppText {
                objectName: "paletteRowSubtitle"
                width: parent.width
                visible: row.subtitle.length > 0
                text: row.subtitle
                style: DeskText.caption
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Row {
            id: trailing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            AppText {
                anchors.verticalCenter: parent.verticalCenter
                visible: row.isStock
                text: DeskFormat.price(row.ltp)
                style: DeskText.number
            }

            Item {
                visible: row.isStock
                width: 74
                height: pill.height
                anchors.verticalCenter: parent.verticalCenter

                DeskChangePill {
                    id: pill
                    objectName: "paletteRowChange"
                    anchors.right: parent.right
                    width: Math.min(implicitWidth, parent.width)
                    value: row.changePercent
                    compact: true
                }
            }

            AppText {
                objectName: "paletteRowHint"
                anchors.verticalCenter: parent.verticalCenter
                visible: !row.isStock && row.hint.length > 0
                text: row.hint
                style: DeskText.caption
            }
        }

        Item {
            visible: row.selected
            width: 10
            height: 1
        }

        AppIcon {
            id: mark
            objectName: "paletteEnterMark"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.selected
            name: "corner-down-left"
            size: 13
            color: DeskPalette.textMuted
        }
    }

    MouseArea {
        anchors.fill: tint
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: row.hovered()
        onClicked: row.tapped()
    }
}
