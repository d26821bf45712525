import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A card of computed figures side by side, in equal shares of the width.
// Each figure is { label, value, color, note }, colour and note optional:
//   DeskFormStats { figures: [{ label: "Risk", value: "Rs 1,200.00", color: DeskPalette.loss },
//                             { label: "R:R", value: "2.40", note: "good" }] }
// A value too long for its share shrinks to fit on one line.
DeskSurface {
    id: stats

    property var figures: []

    readonly property real share: figures.length > 0 ? width / figures.length : 0

    implicitHeight: 70
    radius: 12
    borderWidth: 1
    shadowStrength: DeskPalette.isDark ? 0 : 0.5

    Repeater {
        model: stats.figures

        Item {
            id: slot
            objectName: "deskFormStatsFigure"

            readonly property var figure: modelData
            readonly property bool hasColor: figure.color !== undefined && figure.color !== null
            readonly property bool hasNote: typeof figure.note === "string" && figure.note.length > 0
            readonly property alias line: line

            x: index * stats.share
            width: stats.share
            height: stats.height

            Rectangle {
                objectName: "deskFormStatsDivider"
                visible: index > 0
                y: 16
                width: 1
                height: parent.height - 32
                color: DeskPalette.hairline
            }

            Column {
                x: 14
                width: parent.width - 28
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                AppText {
                    objectName: "deskFormStatsLabel"
                    width: parent.width
                    text: slot.figure.label
                    style: DeskText.overline
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                // The value and note shrink together, from the left, when
                // wider than the share.
                Item {
                    width: parent.width
                    height: line.implicitHeight

                    Item {
                        id: line
                        objectName: "deskFormStatsLine"
                        implicitWidth: valueText.implicitWidth + (noteText.visible ? noteText.implicitWidth : 0)
                        implicitHeight: valueText.implicitHeight
                        width: implicitWidth
                        height: implicitHeight
                        transformOrigin: Item.Left
                        scale: parent.width > 0 && implicitWidth > parent.width ? parent.width / implicitWidth : 1

                        AppText {
                            id: valueText
                            text: slot.figure.value
                            style: DeskText.number.size(15).color(slot.hasColor ? slot.figure.color
                                                                                 : DeskPalette.text)
                        }

                        AppText {
                            id: noteText
                            x: valueText.implicitWidth
                            anchors.baseline: valueText.baseline
                            visible: slot.hasNote
                            text: "  " + (slot.hasNote ? slot.figure.note : "")
                            style: DeskText.numberSmall.color(slot.hasColor ? slot.figure.color
                                                                            : DeskPalette.textSecondary)
                        }
                    }
                }
            }
        }
    }
}
