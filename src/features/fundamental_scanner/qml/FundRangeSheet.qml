import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.FundamentalScanner

// The range of one metric: quick ranges, a Min and a Max field. It closes
// with {remove, metric, min, max}, or with nothing when dismissed.
Column {
    id: sheet

    property var dialog: null
    property var ranges: []
    property var rangeMetrics: []
    property string metric: ranges.length > 0 ? ranges[0].metric : (rangeMetrics.length > 0 ? rangeMetrics[0] : "eps")

    readonly property bool rupees: FundamentalWords.isRupeeMetric(metric)

    signal selectionClick()

    objectName: "rangeSheet"
    width: parent ? parent.width : 360
    padding: DesignMetrics.w(16)
    spacing: DesignMetrics.w(12)
    // Room for the on-screen keyboard under the fields.
    bottomPadding: DesignMetrics.w(16) + (Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0)

    Component.onCompleted: fill(metric)

    function heldRange(key) {
        return sheet.ranges.find(r => r.metric === key) ?? null
    }
    function fill(key) {
        const held = heldRange(key)
        minField.text = held ? FundamentalWords.textFor(held.min) : ""
        maxField.text = held ? FundamentalWords.textFor(held.max) : ""
    }
    // Another metric: its held range, whatever was typed for the last one.
    function selectMetric(key) {
        sheet.metric = key
        fill(key)
    }
    function applyPreset(preset) {
        minField.text = FundamentalWords.textFor(preset.min)
        maxField.text = FundamentalWords.textFor(preset.max)
    }
    function clear() {
        if (sheet.dialog)
            sheet.dialog.closeWith({ remove: true, metric: sheet.metric, min: null, max: null })
    }
    function save() {
        const min = FundamentalWords.parseBound(minField.text)
        const max = FundamentalWords.parseBound(maxField.text)
        if (min === null && max === null)
            return clear()
        const range = FundamentalWords.ordered(min, max)
        if (sheet.dialog)
            sheet.dialog.closeWith({ remove: false, metric: sheet.metric, min: range.min, max: range.max })
    }

    Item {
        width: sheet.width - 2 * sheet.padding
        height: DesignMetrics.w(32)
        AppText { anchors.verticalCenter: parent.verticalCenter; text: "Range filters"; style: AppTextStyle.text16SemiBold.textPrimary }
        Item {
            objectName: "rangeClose"
            anchors.right: parent.right
            width: DesignMetrics.w(32)
            height: DesignMetrics.w(32)
            AppIcon { anchors.centerIn: parent; name: "x"; size: DesignMetrics.sp(20); color: AppColors.textSecondary }
            TapHandler { onTapped: if (sheet.dialog) sheet.dialog.closeWith(undefined) }
        }
    }
    AppText {
        width: sheet.width - 2 * sheet.padding
        wrapMode: Text.WordWrap
        text: "Set min, max, or both. Leave one side blank for open-ended."
        style: AppTextStyle.text12Regular.textSecondary
    }
    Flow {
        objectName: "rangeMetrics"
        width: sheet.width - 2 * sheet.padding
        spacing: DesignMetrics.w(8)
        Repeater {
            model: sheet.rangeMetrics
            delegate: ScannerQuickChip {
                required property string modelData
                objectName: "metric_" + modelData
                label: FundamentalWords.metricLabel(modelData)
                selected: sheet.metric === modelData
                onSelectionClick: sheet.selectionClick()
                onTapped: sheet.selectMetric(modelData)
            }
        }
    }
    AppText {
        objectName: "rangeMetricTitle"
        text: FundamentalWords.metricLongLabel(sheet.metric)
        style: AppTextStyle.text13SemiBold.textPrimary
    }
    ListView {
        objectName: "presetRow"
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        width: sheet.width - 2 * sheet.padding
        height: count > 0 ? DesignMetrics.w(34) : 0
        visible: count > 0
        orientation: ListView.Horizontal
        spacing: DesignMetrics.w(8)
        clip: true
        model: FundamentalWords.presetsFor(sheet.metric)
        delegate: Rectangle {
            required property var modelData
            objectName: "rangePreset_" + modelData.label
            width: presetText.implicitWidth + DesignMetrics.w(20)
            height: DesignMetrics.w(34)
            radius: height / 2
            color: AppColors.surface
            border.color: AppColors.border
            AppText {
                id: presetText
                anchors.centerIn: parent
                text: modelData.label
                style: AppTextStyle.text12SemiBold.textSecondary.monospace
            }
            TapHandler { onTapped: sheet.applyPreset(modelData) }
        }
    }
    Row {
        width: sheet.width - 2 * sheet.padding
        spacing: DesignMetrics.w(12)
        FundNumberField { id: minField; objectName: "minField"; width: (parent.width - parent.spacing) / 2; label: "Min" }
        FundNumberField { id: maxField; objectName: "maxField"; width: (parent.width - parent.spacing) / 2; label: "Max" }
    }
    AppText {
        objectName: "rangeUnit"
        text: "Unit: " + (sheet.rupees ? "Rs" : "value")
        style: AppTextStyle.text11Regular.textTertiary.italic()
    }
    Row {
        width: sheet.width - 2 * sheet.padding
        spacing: DesignMetrics.w(12)
        FundBottomButton {
            objectName: "rangeClear"
            width: (parent.width - parent.spacing) / 3
            label: "Clear"
            secondary: true
            onPressed: sheet.clear()
        }
        FundBottomButton {
            objectName: "rangeSave"
            width: (parent.width - parent.spacing) * 2 / 3
            label: "Save range"
            onPressed: sheet.save()
        }
    }
}
