import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BollingerScanner

// "Band path": the last 90 candles' bands, middle line and price in a
// bordered box, with its legend.
Rectangle {
    id: box

    property var points: null
    property bool loading: false
    property string error: ""
    property color markerColor: DeskPalette.blue

    readonly property bool hasHistory: points !== null && points !== undefined

    implicitHeight: column.implicitHeight + 20
    radius: 8
    color: "transparent"
    border.width: 1
    border.color: DeskPalette.border

    Column {
        id: column
        x: 10
        y: 10
        width: box.width - 20
        spacing: 8

        Item {
            width: parent.width
            height: headText.implicitHeight
            AppText { id: headText; text: "Band path"; style: DeskText.label.weight(600) }
            AppText {
                objectName: "pathCount"
                anchors.right: parent.right
                visible: path.count >= 2
                text: path.count + " candles"
                style: DeskText.caption
            }
        }
        Item {
            width: parent.width
            height: 110
            BollingerBandPath {
                id: path
                objectName: "pathPainter"
                anchors.fill: parent
                visible: count >= 2
                points: box.hasHistory ? box.points : []
                bandFill: Qt.rgba(DeskPalette.brandGreen.r, DeskPalette.brandGreen.g, DeskPalette.brandGreen.b,
                                  DeskPalette.isDark ? 0.12 : 0.14)
                bandEdge: Qt.rgba(DeskPalette.textMuted.r, DeskPalette.textMuted.g, DeskPalette.textMuted.b, 0.75)
                middleLine: Qt.rgba(DeskPalette.textMuted.r, DeskPalette.textMuted.g, DeskPalette.textMuted.b, 0.45)
                priceLine: DeskPalette.text
                marker: box.markerColor
                markerRing: DeskPalette.surface
            }
            BusyIndicator {
                objectName: "pathLoading"
                anchors.centerIn: parent
                width: 18
                height: 18
                visible: !box.hasHistory && (box.loading || box.error.length === 0)
                running: visible
            }
            AppText {
                objectName: "pathMessage"
                anchors.centerIn: parent
                visible: (!box.hasHistory && !box.loading && box.error.length > 0) || (box.hasHistory && path.count < 2)
                text: box.hasHistory ? "No history" : "Couldn't load"
                style: DeskText.caption
            }
        }
        Row {
            spacing: 14
            Repeater {
                model: [
                    { text: "Price", colour: DeskPalette.text, line: true },
                    { text: "Bands", colour: Qt.rgba(DeskPalette.brandGreen.r, DeskPalette.brandGreen.g, DeskPalette.brandGreen.b, 0.35), line: false },
                    { text: "Middle", colour: DeskPalette.textMuted, line: true }
                ]
                delegate: Row {
                    required property var modelData
                    spacing: 5
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: modelData.line ? 12 : 9
                        height: modelData.line ? 2 : 7
                        radius: modelData.line ? 1 : 2
                        color: modelData.colour
                    }
                    AppText { text: modelData.text; style: DeskText.caption }
                }
            }
        }
    }
}
