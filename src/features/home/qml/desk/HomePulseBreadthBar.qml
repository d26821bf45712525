import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// The pulse panel's breadth: advanced, unchanged and declined as segments
// in proportion to their counts, each telling its share and opening its tab
// of the change summary.
Item {
    id: bar
    property int advanced: 0
    property int unchanged: 0
    property int declined: 0
    property var openTab: tab => {}
    readonly property int total: advanced + unchanged + declined
    readonly property var segments: [{count: bar.advanced, word: "advanced", tab: 0, tone: DeskPalette.gain, gap: false},
        {count: bar.unchanged, word: "unchanged", tab: 2,
         tone: Qt.rgba(DeskPalette.neutral.r, DeskPalette.neutral.g, DeskPalette.neutral.b, 0.55),
         gap: bar.advanced > 0},
        {count: bar.declined, word: "declined", tab: 1, tone: DeskPalette.loss,
         gap: bar.advanced > 0 || bar.unchanged > 0}]
    // The segment with the keyboard focus: its fill covers its own ring, and
    // the round ends are clipped, so the ring is drawn around it from here.
    property Item ringed: null

    implicitHeight: 8

    Rectangle {
        anchors.fill: parent
        visible: bar.total === 0
        radius: 4
        color: DeskPalette.surfaceAlt
    }
    // Round at the bar's two ends, square between segments: each segment
    // clips its own fill (a rectangle clip, no offscreen layer to redraw on
    // every tick), and only the outermost shown ones keep a rounded side.
    Item {
        anchors.fill: parent
        visible: bar.total > 0
        RowLayout {
            anchors.fill: parent
            spacing: 0
            // A fixed count of delegates that read their figures, so a live
            // update moves the segments without making them again (and
            // dropping the keyboard focus from the one that had it).
            Repeater {
                model: 3
                DeskHover {
                    id: segment
                    required property int index
                    readonly property var part: bar.segments[index]
                    // No shown segment before it, or after it.
                    readonly property bool first: index === 0 || bar.segments.slice(0, index).every(p => p.count <= 0)
                    readonly property bool last: bar.segments.slice(index + 1).every(p => p.count <= 0)
                    objectName: "breadthSegment_" + part.word
                    visible: part.count > 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: part.count
                    Layout.leftMargin: part.gap ? 2 : 0
                    tooltip: part.count + " " + part.word + " ("
                             + Math.round(part.count / bar.total * 100) + "%)"
                    tapAction: () => bar.openTab(part.tab)
                    // The bar rings a segment clear of it, on the panel.
                    ringColor: "transparent"
                    onFocusShownChanged: {
                        if (focusShown)
                            bar.ringed = segment
                        else if (bar.ringed === segment)
                            bar.ringed = null
                    }
                    clip: true
                    Item {
                        Rectangle {
                            x: segment.first ? 0 : -radius
                            width: parent.width + (segment.first ? 0 : radius) + (segment.last ? 0 : radius)
                            height: parent.height
                            radius: 4
                            color: segment.part.tone
                        }
                    }
                }
            }
        }
    }

    // Clear of the segment by a gap, so it stands on the panel's surface.
    DeskFocusRing {
        objectName: "breadthRing"
        shown: bar.ringed !== null
        visible: shown
        x: bar.ringed ? bar.ringed.x - 3 : 0
        y: -3
        width: bar.ringed ? bar.ringed.width + 6 : 0
        height: bar.height + 6
        radius: 6
    }
}
