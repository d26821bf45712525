import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The sectors' day as bars either side of a centre line, highest first,
// against the largest move.
DeskPanel {
    id: panel

    // From DeskMarketIndicesModel.moves.
    property var moves: []
    property int up: 0
    property int down: 0
    property var openAction: row => {}
    // The sectors' phase: a failed list is no "No sectors".
    property string phase: "filled"
    property var retryAction: null

    expand: true
    title: "Sector moves"
    actions: [
        AppText {
            objectName: "deskSectorMovesUp"
            visible: panel.moves.length > 0
            text: panel.up + " up"
            style: DeskText.numberSmall.color(DeskPalette.gain)
        },
        AppText {
            objectName: "deskSectorMovesDown"
            visible: panel.moves.length > 0
            text: panel.down + " down"
            style: DeskText.numberSmall.color(DeskPalette.loss)
        }
    ]

    Item {
        DeskEmpty {
            objectName: "deskSectorMovesEmpty"
            anchors.centerIn: parent
            visible: panel.moves.length === 0 && panel.phase !== "failed" && panel.phase !== "loading"
            compact: true
            icon: "layout-grid"
            title: "No sectors"
        }
        DeskError {
            objectName: "deskSectorMovesFailed"
            anchors.centerIn: parent
            width: Math.min(parent.width, 280)
            visible: panel.moves.length === 0 && panel.phase === "failed"
            compact: true
            retryAction: panel.retryAction
        }
        DeskSkeletonRows {
            visible: panel.moves.length === 0 && panel.phase === "loading"
            width: parent.width
            count: 5
            rowHeight: 26
        }
        ListView {
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            // Empty, it would take the presses meant for the retry below it.
            visible: panel.moves.length > 0
            clip: true
            model: panel.moves
            boundsBehavior: Flickable.StopAtBounds
            delegate: DeskHover {
                id: line
                required property var modelData
                width: ListView.view.width
                height: 26
                radius: 6
                accessibleName: modelData.name
                tapAction: modelData.opens ? () => panel.openAction(line.modelData) : null
                Item {
                    anchors.fill: parent
                    AppText {
                        id: name
                        width: 150
                        anchors.verticalCenter: parent.verticalCenter
                        text: line.modelData.name
                        textFormat: Text.PlainText
                        style: DeskText.body.size(12).weight(500)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Item {
                        id: bar
                        x: 150
                        width: parent.width - 150 - 58
                        height: parent.height
                        readonly property real length: Math.max(1, line.modelData.share * (width / 2 - 2))
                        Rectangle {
                            x: bar.width / 2
                            width: 1
                            height: 16
                            anchors.verticalCenter: parent.verticalCenter
                            color: DeskPalette.border
                        }
                        Rectangle {
                            x: line.modelData.percent < 0 ? bar.width / 2 - bar.length : bar.width / 2
                            width: bar.length
                            height: 12
                            radius: 2
                            anchors.verticalCenter: parent.verticalCenter
                            color: DeskPalette.tones.change(line.modelData.percent)
                            opacity: 0.85
                        }
                    }
                    DeskChangeText {
                        width: 58
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        value: line.modelData.percent
                        textStyle: DeskText.number.size(12)
                    }
                }
            }
        }
    }
}
