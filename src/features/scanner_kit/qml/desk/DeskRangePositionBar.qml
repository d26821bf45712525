import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit

// Where a price sits between a floor (loss tone) and a ceiling (gain tone).
// Expanded, it takes the width and shows the two labels under the track.
//   DeskRangePositionBar { position: row.position; markerColor: DeskPalette.blue; expand: true
//                          lowLabel: "Rs 410"; highLabel: "Rs 452" }
Column {
    id: range

    property var position: 0.5
    property color markerColor: DeskPalette.text
    property string lowLabel
    property string highLabel
    property real trackWidth: 84
    property bool expand: false

    readonly property real place: typeof position === "number" && !isNaN(position)
                                  ? ScanKit.scalePlace(position, 0, 1) : 0.5
    readonly property real endAlpha: DeskPalette.isDark ? 0.4 : 0.3

    width: expand ? undefined : trackWidth
    spacing: 4

    Item {
        width: range.width
        height: 12
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 6
            radius: 3
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(DeskPalette.loss.r, DeskPalette.loss.g, DeskPalette.loss.b, range.endAlpha) }
                GradientStop { position: 0.5; color: DeskControls.neutralHover }
                GradientStop { position: 1; color: Qt.rgba(DeskPalette.gain.r, DeskPalette.gain.g, DeskPalette.gain.b, range.endAlpha) }
            }
        }
        Rectangle {
            objectName: "rangeMarker"
            x: (parent.width - 10) * range.place
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            radius: 5
            color: range.markerColor
            border.width: 2
            border.color: DeskPalette.surface
        }
    }
    Item {
        visible: range.expand
        width: range.width
        height: low.implicitHeight
        AppText {
            id: low
            text: range.lowLabel
            style: DeskText.caption.color(DeskPalette.loss)
        }
        AppText {
            anchors.right: parent.right
            text: range.highLabel
            style: DeskText.caption.color(DeskPalette.gain)
        }
    }
}
