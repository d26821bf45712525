import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// Two or three large segments (icon and label) over a thumb that slides to
// the selected one and takes its option's colour, blending on the way.
// `options`: [{label, icon, color}] (colour optional: brand green). Without
// `position` the thumb animates to `selectedIndex`; with it (segment units,
// e.g. tab pages' scroll) the thumb follows it. A tap on another segment
// reports changed(index).
Rectangle {
    id: toggle

    property var options: []
    property int selectedIndex: 0
    property var position: undefined
    property bool compact: false

    signal changed(int index)
    signal selectionClick()

    readonly property bool follows: position !== undefined && position !== null
    readonly property int count: Math.max(1, options.length)
    readonly property real cell: (width - 8) / count
    readonly property int shownIndex: follows ? SlidingToggles.nearestIndex(position) : selectedIndex
    readonly property var colours: options.map(o => o.color === undefined ? null : o.color)
    // Where the thumb's colour is read, in segment units.
    property real colourAt: follows ? position : selectedIndex
    Behavior on colourAt { enabled: !toggle.follows; NumberAnimation { duration: 240 } }

    implicitWidth: parent ? parent.width : 343
    implicitHeight: DesignMetrics.w(compact ? 38 : 46)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border
    radius: DesignMetrics.w(compact ? 12 : 14)

    Rectangle {
        id: thumb
        objectName: "toggleThumb"
        x: 4 + (toggle.follows ? Math.max(0, Math.min(toggle.count - 1, toggle.position)) : toggle.selectedIndex) * toggle.cell
        y: 4
        width: toggle.cell
        height: toggle.height - 8
        radius: DesignMetrics.w(toggle.compact ? 9 : 11)
        color: SlidingToggles.colorAt(toggle.colours, toggle.colourAt)
        Behavior on x { enabled: !toggle.follows; NumberAnimation { duration: 280; easing.type: Easing.OutBack } }
    }

    Row {
        x: 4
        y: 4
        Repeater {
            model: toggle.options
            delegate: Item {
                id: segment
                required property var modelData
                required property int index
                readonly property bool selected: index === toggle.shownIndex
                objectName: "toggleSegment" + index
                width: toggle.cell
                height: toggle.height - 8

                Row {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, segment.width - 8)
                    spacing: DesignMetrics.w(5)
                    AppIcon {
                        id: glyph
                        anchors.verticalCenter: parent.verticalCenter
                        name: segment.modelData.icon || ""
                        size: DesignMetrics.sp(toggle.compact ? 13 : 14)
                        color: segment.selected ? "white" : AppColors.textTertiary
                    }
                    AppText {
                        objectName: "toggleLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, segment.width - 8 - glyph.width - parent.spacing)
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        text: segment.modelData.label
                        style: toggle.compact ? AppTextStyle.text12SemiBold : AppTextStyle.text13SemiBold
                        color: segment.selected ? AppColors.textPrimary : AppColors.textSecondary
                        Behavior on color { ColorAnimation { duration: 200 } }
                    }
                }
                TapHandler {
                    onTapped: {
                        if (segment.index === toggle.selectedIndex)
                            return
                        toggle.selectionClick()
                        toggle.changed(segment.index)
                    }
                }
            }
        }
    }
}
