import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// A single choice among a handful of values as pills in a track, with a
// highlight in the selected value's accent that slides to it. `fullWidth`
// divides the width into equal slots; otherwise the pills scroll and the rail
// keeps the selected one in view. Taps on other pills report valueSelected();
// the parent passes the new `selected` back.
Item {
    id: rail

    property var values: []
    property var selected
    property var labelOf: v => String(v)
    property var colorOf: v => AppColors.brandGreen
    property bool fullWidth: true
    property bool tinted: false

    signal valueSelected(var value)
    signal selectionClick()
    signal lightImpact()

    readonly property int selectedIndex: values.indexOf(selected)
    readonly property color accent: selectedIndex >= 0 ? colorOf(selected) : AppColors.brandGreen
    readonly property real pillHeight: DesignMetrics.w(32)
    readonly property real gap: DesignMetrics.w(16)
    readonly property real pad: DesignMetrics.w(3)
    // Measured pills of the scrollable layout, [{left, width}], or null.
    property var measured: null
    readonly property alias scroller: flick

    implicitWidth: parent ? parent.width : 343
    implicitHeight: pillHeight + 2 * pad

    function measure() {
        if (fullWidth)
            return
        pillRow.forceLayout()
        const pills = []
        for (let i = 0; i < values.length; ++i) {
            const pill = pillRepeater.itemAt(i)
            if (!pill || pill.width <= 0)
                return // not laid out: no highlight until the values change
            pills.push({ left: pill.x, width: pill.width })
        }
        highlight.sliding = false
        measured = pills
        ensureVisible()
        Qt.callLater(() => highlight.sliding = true)
    }

    function ensureVisible() {
        if (fullWidth || !measured || selectedIndex < 0 || selectedIndex >= measured.length)
            return
        const pill = measured[selectedIndex]
        const target = PillRails.railTarget(pill.left, pill.width, flick.contentX, flick.width,
                                            Math.max(0, flick.contentWidth - flick.width))
        if (target === undefined)
            return
        scroll.to = target
        scroll.restart()
    }

    onValuesChanged: {
        if (values.length === d.count)
            return
        d.count = values.length
        measured = null
        Qt.callLater(measure)
    }
    onSelectedChanged: Qt.callLater(ensureVisible)
    Component.onCompleted: {
        d.count = values.length
        Qt.callLater(measure)
    }

    QtObject {
        id: d
        property int count: 0
    }

    Flickable {
        id: flick
        objectName: "pillRailScroller"
        anchors.fill: parent
        interactive: !rail.fullWidth
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        contentWidth: rail.fullWidth ? width : track.width + 2 * rail.gap
        contentHeight: height

        NumberAnimation {
            id: scroll
            target: flick
            property: "contentX"
            duration: 260
            easing.type: Easing.OutCubic
        }

        Rectangle {
            id: track
            x: rail.gap
            width: rail.fullWidth ? rail.width - 2 * rail.gap : pillRow.width + 2 * rail.pad
            height: rail.height
            radius: DesignMetrics.w(18)
            color: AppColors.card
            border.width: 1
            border.color: AppColors.border

            Rectangle {
                id: highlight
                objectName: "pillRailHighlight"
                property bool sliding: true
                readonly property real slot: rail.values.length > 0 ? pillRow.width / rail.values.length : 0
                visible: rail.selectedIndex >= 0 && (rail.fullWidth || rail.measured !== null)
                x: rail.pad + (rail.fullWidth ? rail.selectedIndex * slot
                               : (rail.measured && rail.selectedIndex >= 0 ? rail.measured[rail.selectedIndex].left : 0))
                y: rail.pad
                width: rail.fullWidth ? slot
                       : (rail.measured && rail.selectedIndex >= 0 ? rail.measured[rail.selectedIndex].width : 0)
                height: rail.pillHeight
                radius: DesignMetrics.w(15)
                color: rail.tinted ? AppColors.withOpacityFactor(rail.accent, 0.16) : rail.accent
                border.width: rail.tinted ? 1 : 0
                border.color: AppColors.withOpacityFactor(rail.accent, 0.45)
                Behavior on x { enabled: highlight.sliding; NumberAnimation { duration: 380; easing.type: Easing.Bezier; easing.bezierCurve: [0.22, 1.0, 0.32, 1.0, 1, 1] } }
                Behavior on width { enabled: highlight.sliding; NumberAnimation { duration: 380; easing.type: Easing.Bezier; easing.bezierCurve: [0.22, 1.0, 0.32, 1.0, 1, 1] } }
                Behavior on color { ColorAnimation { duration: 380; easing.type: Easing.Bezier; easing.bezierCurve: [0.22, 1.0, 0.32, 1.0, 1, 1] } }
            }

            Row {
                id: pillRow
                x: rail.pad
                y: rail.pad
                width: rail.fullWidth ? track.width - 2 * rail.pad : implicitWidth
                Repeater {
                    id: pillRepeater
                    model: rail.values
                    delegate: Item {
                        id: pill
                        required property var modelData
                        required property int index
                        readonly property bool isSelected: index === rail.selectedIndex
                        readonly property real inset: rail.fullWidth ? DesignMetrics.w(6) : DesignMetrics.w(15)
                        objectName: "pill" + index
                        width: rail.fullWidth ? pillRow.width / Math.max(1, rail.values.length)
                                              : label.implicitWidth + 2 * inset
                        height: rail.pillHeight

                        AppText {
                            id: label
                            anchors.centerIn: parent
                            width: rail.fullWidth ? parent.width - 2 * pill.inset : implicitWidth
                            horizontalAlignment: Text.AlignHCenter
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            text: rail.labelOf(pill.modelData)
                            style: AppTextStyle.text12Medium.height(1.0).weight(pill.isSelected ? 600 : 500)
                            color: pill.isSelected ? (rail.tinted ? rail.accent : "white") : AppColors.textSecondary
                            Behavior on color { ColorAnimation { duration: 260; easing.type: Easing.OutCubic } }
                        }
                        TapHandler {
                            onPressedChanged: if (pressed && !pill.isSelected) rail.selectionClick()
                            onTapped: {
                                if (pill.isSelected)
                                    return
                                rail.lightImpact()
                                rail.valueSelected(pill.modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}
