import QtQuick
import Tessaron.Desk
import Tessaron.StockDetail

// A horseshoe gauge of a fraction (clamped into 0 .. 1) with a view in its
// middle: a sweep of gradient colours, else bands over the track.
//   TechArcGauge { size: 64; value: 0.6; strokeWidth: 6; bands: [...]; knobColour: "green"; AppText { ... } }
Item {
    id: gauge
    property real size: 64
    property real value: 0
    property real strokeWidth: 6
    property var gradientColours: []
    property var bands: []
    property color knobColour: DeskPalette.text
    default property alias centre: middle.data

    TechColours { id: colours }

    width: size
    height: size

    TechGraphic {
        anchors.fill: parent
        kind: "gauge"
        values: [Math.max(0, Math.min(1, gauge.value || 0))]
        strokeWidth: gauge.strokeWidth
        gradient: gauge.gradientColours
        bands: gauge.bands
        color: gauge.knobColour
        trackColor: colours.track
        surfaceColor: DeskPalette.surface
    }
    Item { id: middle; anchors.fill: parent }
}
