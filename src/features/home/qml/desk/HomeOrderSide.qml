import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Routing

// One side of the dashboard's supply and demand: a titled column of the
// stocks with the most pending interest, as many whole 32 px rows as fit,
// each with a bar against the side's largest quantity.
ColumnLayout {
    id: side

    property string title
    property string listName
    property bool demand: true
    property var items: null
    property real peak: 0
    property var openLocation: location => {}
    readonly property color tone: demand ? DeskPalette.gain : DeskPalette.loss

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        spacing: 7
        Rectangle { width: 8; height: 8; radius: 4; color: side.tone }
        AppText {
            Layout.fillWidth: true
            text: side.title
            style: DeskText.title.size(13)
            elide: Text.ElideRight
        }
    }
    Item { implicitHeight: 8 }
    Item {
        Layout.fillWidth: true
        implicitHeight: 26
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 0
            AppText { Layout.fillWidth: true; text: "Stock"; style: DeskText.overline }
            AppText { text: "Qty"; style: DeskText.overline }
            Item { implicitWidth: 10 }
            AppText {
                Layout.preferredWidth: 54
                horizontalAlignment: Text.AlignRight
                text: "Orders"
                style: DeskText.overline
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: DeskPalette.hairline
        }
    }
    Item { implicitHeight: 4 }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true

        AppText {
            anchors.centerIn: parent
            visible: list.count === 0
            text: "No orders"
            style: DeskText.bodyMuted
        }
        ListView {
            id: list
            objectName: side.listName
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            width: parent.width
            // Whole rows only: what does not fit is left out, not cut.
            height: Math.floor(parent.height / 32) * 32
            interactive: false
            model: side.items
            delegate: DeskHover {
                id: row
                required property var modelData
                width: ListView.view.width
                height: 32
                radius: 6
                leftPadding: 4
                rightPadding: 4
                accessibleName: modelData.symbol
                tooltip: modelData.securityName.length > 0
                         ? modelData.securityName + "\n" + DeskFormat.whole(modelData.totalQuantity) + " shares in "
                           + DeskFormat.whole(modelData.totalOrder) + " orders"
                         : ""
                tapAction: modelData.tappable ? () => side.openLocation(RouteLocations.stockDetail(row.modelData.symbol))
                                              : null

                Item {
                    Rectangle {
                        objectName: "orderBar"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * Math.max(0.02, Math.min(1, side.peak > 0
                                                                         ? row.modelData.totalQuantity / side.peak : 0))
                        height: 24
                        radius: 4
                        color: Qt.rgba(side.tone.r, side.tone.g, side.tone.b, DeskPalette.isDark ? 0.12 : 0.09)
                    }
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 6
                        anchors.rightMargin: 6
                        spacing: 0
                        AppText {
                            Layout.fillWidth: true
                            text: row.modelData.symbol
                            style: DeskText.title.size(13)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                        AppText {
                            objectName: "orderQuantity"
                            text: DeskFormat.compact(row.modelData.totalQuantity)
                            style: DeskText.number
                        }
                        Item { implicitWidth: 10 }
                        AppText {
                            objectName: "orderCount"
                            Layout.preferredWidth: 54
                            horizontalAlignment: Text.AlignRight
                            text: DeskFormat.whole(row.modelData.totalOrder)
                            style: DeskText.numberSmall
                            color: DeskPalette.textMuted
                        }
                    }
                }
            }
        }
    }
}
