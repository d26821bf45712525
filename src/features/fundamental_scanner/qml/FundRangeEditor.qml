import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.FundamentalScanner

// The desktop range filters: the active ranges as chips, a metric to edit,
// its quick ranges and a Min and a Max field (650 ms after typing). Every
// change is reported as (metric, min, max) with null for an open side.
Column {
    id: editor

    property var rangeMetrics: []
    property var ranges: []
    property var changeAction: null
    // Chosen once, at first use; then only by the user.
    property string metric: ""

    readonly property var held: ranges.find(r => r.metric === metric) ?? null
    readonly property var presets: FundamentalWords.presetsFor(metric)

    spacing: 10

    Component.onCompleted: {
        if (metric.length === 0)
            metric = ranges.length > 0 ? ranges[0].metric : (rangeMetrics.length > 0 ? rangeMetrics[0] : "eps")
    }

    function report(min, max) {
        const range = FundamentalWords.ordered(min, max)
        if (typeof changeAction === "function")
            changeAction(editor.metric, range.min, range.max)
    }

    Flow {
        objectName: "activeRanges"
        width: parent.width
        visible: editor.ranges.length > 0
        spacing: 6
        Repeater {
            model: editor.ranges
            delegate: DeskHover {
                required property var modelData
                objectName: "activeRange_" + modelData.metric
                readonly property bool isSelected: modelData.metric === editor.metric
                radius: height / 2
                leftPadding: 11
                rightPadding: 5
                topPadding: 5
                bottomPadding: 5
                color: Qt.rgba(DeskPalette.amber.r, DeskPalette.amber.g, DeskPalette.amber.b, isSelected ? 0.20 : 0.12)
                hoverColor: Qt.rgba(DeskPalette.amber.r, DeskPalette.amber.g, DeskPalette.amber.b, 0.22)
                tapAction: () => { editor.metric = modelData.metric }
                Row {
                    spacing: 4
                    AppText {
                        objectName: "activeRangeLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: FundamentalWords.fundShort(modelData.metric) + " " + FundamentalWords.fundRangeLabel(modelData.min, modelData.max)
                        style: DeskText.label.color(DeskPalette.amber).weight(600)
                    }
                    DeskHover {
                        objectName: "activeRangeRemove"
                        anchors.verticalCenter: parent.verticalCenter
                        radius: 8
                        padding: 2
                        tooltip: "Remove"
                        tapAction: () => { if (typeof editor.changeAction === "function") editor.changeAction(modelData.metric, null, null) }
                        AppIcon { name: "x"; size: 13; color: DeskPalette.amber }
                    }
                }
            }
        }
    }
    DeskScanSubLabel { width: parent.width; text: "Metric" }
    DeskChipWrap {
        objectName: "rangeMetric"
        width: parent.width
        options: editor.rangeMetrics.map(k => ({ value: k, label: FundamentalWords.fundShort(k), tooltip: FundamentalWords.fundLabel(k) }))
        selected: [editor.metric]
        toggleAction: v => { editor.metric = v }
    }
    Rectangle {
        width: parent.width
        height: box.implicitHeight + 20
        radius: 8
        color: "transparent"
        border.color: DeskPalette.border
        Column {
            id: box
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 8
            Item {
                width: parent.width
                height: Math.max(metricTitle.implicitHeight, clearButton.implicitHeight)
                AppText {
                    id: metricTitle
                    objectName: "rangeMetricTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: FundamentalWords.fundLabel(editor.metric)
                    style: DeskText.body.weight(600)
                }
                DeskHover {
                    id: clearButton
                    objectName: "rangeClear"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: editor.held !== null
                    radius: 6
                    padding: 3
                    accessibleName: "Clear"
                    tapAction: () => editor.report(null, null)
                    AppText { text: "Clear"; style: DeskText.caption.color(DeskPalette.brandGreen).weight(600) }
                }
            }
            DeskChipWrap {
                objectName: "rangePresets"
                width: parent.width
                visible: editor.presets.length > 0
                options: editor.presets.map((p, i) => ({ value: i, label: p.deskLabel }))
                selected: editor.presets.map((p, i) => i).filter(i => editor.held !== null
                          && FundamentalWords.sameBounds(editor.presets[i].min, editor.presets[i].max, editor.held.min, editor.held.max))
                toggleAction: i => editor.report(editor.presets[i].min, editor.presets[i].max)
            }
            Repeater {
                // A new metric builds the fields afresh from its held bounds.
                model: [editor.metric]
                delegate: DeskScanNumberRow {
                    objectName: "rangeNumbers"
                    width: box.width
                    fields: [
                        { label: "Min", value: editor.held ? editor.held.min : null, hint: "Any", decimal: true,
                          suffix: FundamentalWords.isRupeeMetric(editor.metric) ? "Rs" : "",
                          changeAction: v => editor.report(v, editor.held ? editor.held.max : null) },
                        { label: "Max", value: editor.held ? editor.held.max : null, hint: "Any", decimal: true,
                          suffix: FundamentalWords.isRupeeMetric(editor.metric) ? "Rs" : "",
                          changeAction: v => editor.report(editor.held ? editor.held.min : null, v) }
                    ]
                }
            }
        }
    }
}
