import QtQuick
import Tessaron.Core
import Tessaron.Desk

// Where a value sits between a low and a high: a loss-to-gain track with a
// marker, the two ends' prices below. With high not above low the marker is
// centred; values outside the range stop at the ends.
//   DeskRangeBar { label: "52W range"; low: 410; high: 612; current: 540 }
Item {
    id: bar

    property string label
    property real low: 0
    property real high: 0
    property real current: 0

    readonly property real position: high > low ? Math.max(0, Math.min(1, (current - low) / (high - low))) : 0.5

    implicitWidth: 200
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Indicator
    Accessible.name: label + ": " + DeskFormat.price(current) + ", from " + DeskFormat.price(low) + " to "
                     + DeskFormat.price(high)

    Column {
        id: column
        width: parent.width

        AppText {
            width: parent.width
            text: bar.label
            style: DeskText.overline
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Item {
            width: 1
            height: 8
        }

        Item {
            id: track
            width: parent.width
            height: 12

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 4
                radius: 2
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.rgba(DeskPalette.loss.r, DeskPalette.loss.g, DeskPalette.loss.b, 0.7) }
                    GradientStop { position: 1; color: Qt.rgba(DeskPalette.gain.r, DeskPalette.gain.g, DeskPalette.gain.b, 0.7) }
                }
            }

            Rectangle {
                objectName: "rangeMarker"
                x: (track.width - 10) * bar.position
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 10
                radius: 5
                color: DeskPalette.surface
                border.width: 2
                border.color: DeskPalette.text
            }
        }

        Item {
            width: 1
            height: 6
        }

        Item {
            width: parent.width
            height: lowText.implicitHeight

            AppText {
                id: lowText
                objectName: "rangeLow"
                text: DeskFormat.price(bar.low)
                style: DeskText.numberSmall
            }

            AppText {
                objectName: "rangeHigh"
                anchors.right: parent.right
                text: DeskFormat.price(bar.high)
                style: DeskText.numberSmall
            }
        }
    }
}
