import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.EmaSmaScanner

// The custom setup: average type, fast and slow periods, direction and an
// optional price condition. Each control writes into the notifier's query at
// once; only "Apply" and "Reset" scan.
Item {
    id: sheet

    signal selectionClick()
    signal mediumImpact()

    property var notifier: null
    property var dialog: null
    // The list scrolls under the pinned header once the sheet is at its largest.
    onDialogChanged: if (dialog)
        dialog.scroller = flick

    readonly property var n: notifier
    readonly property bool invalid: n !== null && !n.setupValid
    readonly property bool priceOn: n !== null && n.priceFilterOn
    readonly property string condition: n === null ? "above" : n.priceCondition
    readonly property string target: n === null ? "fast" : n.priceTarget
    readonly property var bounds: n ? n.bounds : ({})

    objectName: "setupSheet"
    width: parent ? parent.width : 360
    implicitHeight: dialog && dialog.sized ? dialog.roomHeight : (Window.height > 0 ? Window.height : 800) * 0.86

    function setPriceOn(on) { n.setPriceFilter(on) }
    function setCondition(c) { n.setPriceCondition(c) }
    function setTarget(t) { n.setPriceTarget(t) }
    function close() {
        if (dialog)
            dialog.closeWith(null)
    }

    Column {
        id: head
        width: parent.width
        Row {
            x: DesignMetrics.w(16)
            height: DesignMetrics.w(48)
            spacing: DesignMetrics.w(10)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "sliders-horizontal"; size: DesignMetrics.sp(18); color: AppColors.brandGreen }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: "Custom setup"; style: AppTextStyle.text16SemiBold.textPrimary }
        }
        Rectangle { width: parent.width; height: 1; color: AppColors.border }
    }

    Flickable {
        id: flick
        objectName: "setupList"
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentHeight: list.implicitHeight + DesignMetrics.w(24)

        Column {
            id: list
            x: DesignMetrics.w(16)
            y: DesignMetrics.w(14)
            width: flick.width - 2 * DesignMetrics.w(16)
            spacing: DesignMetrics.w(10)

            ScannerBlockLabel { text: "INDICATOR" }
            ScannerSegmentBar {
                onSelectionClick: sheet.selectionClick()
                objectName: "indicatorBar"
                width: parent.width
                segments: ["EMA", "SMA"]
                selectedIndex: sheet.n && sheet.n.indicator === "sma" ? 1 : 0
                onChanged: index => sheet.n.setIndicator(index === 1 ? "sma" : "ema")
            }
            ScannerBlockLabel { text: "MOVING AVERAGES" }
            Row {
                width: parent.width
                spacing: DesignMetrics.w(12)
                EmaPeriodField {
                    objectName: "fastField"
                    width: (parent.width - parent.spacing) / 2
                    label: "FAST"
                    value: sheet.n ? sheet.n.fast : 9
                    picks: [5, 9, 12, 20]
                    minimum: sheet.bounds.fastMin ?? 2
                    maximum: sheet.bounds.fastMax ?? 200
                    changeAction: v => sheet.n.setFast(v)
                }
                EmaPeriodField {
                    objectName: "slowField"
                    width: (parent.width - parent.spacing) / 2
                    label: "SLOW"
                    value: sheet.n ? sheet.n.slow : 20
                    picks: [20, 30, 50, 200]
                    minimum: sheet.bounds.slowMin ?? 2
                    maximum: sheet.bounds.slowMax ?? 500
                    changeAction: v => sheet.n.setSlow(v)
                }
            }
            Row {
                objectName: "invalidHint"
                visible: sheet.invalid
                spacing: DesignMetrics.w(6)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "info"; size: DesignMetrics.sp(13); color: AppColors.loss }
                AppText { text: "Fast must be smaller than slow"; style: AppTextStyle.text11Medium.color(AppColors.loss) }
            }
            ScannerBlockLabel { text: "SIGNAL DIRECTION" }
            Row {
                width: parent.width
                spacing: DesignMetrics.w(12)
                Repeater {
                    model: [{ key: "bullish", title: "Bullish", subtitle: "Fast above slow", icon: "trending-up" },
                            { key: "bearish", title: "Bearish", subtitle: "Fast below slow", icon: "trending-down" }]
                    delegate: ScannerChoiceTile {
                        onSelectionClick: sheet.selectionClick()
                        required property var modelData
                        objectName: "direction_" + modelData.key
                        width: (list.width - DesignMetrics.w(12)) / 2
                        accent: modelData.key === "bullish" ? AppColors.gain : AppColors.loss
                        selected: sheet.n !== null && sheet.n.direction === modelData.key
                        onTapped: sheet.n.setDirection(modelData.key)
                        Column {
                            spacing: DesignMetrics.w(2)
                            Row {
                                spacing: DesignMetrics.w(6)
                                AppIcon { name: modelData.icon; size: DesignMetrics.sp(15); color: modelData.key === "bullish" ? AppColors.gain : AppColors.loss }
                                AppText {
                                    text: modelData.title
                                    style: AppTextStyle.text13SemiBold.color(sheet.n !== null && sheet.n.direction === modelData.key
                                                                             ? (modelData.key === "bullish" ? AppColors.gain : AppColors.loss)
                                                                             : AppColors.textPrimary)
                                }
                            }
                            AppText { text: modelData.subtitle; style: AppTextStyle.text11Regular.textTertiary }
                        }
                    }
                }
            }
            Item {
                width: parent.width
                height: DesignMetrics.w(40)
                ScannerBlockLabel { anchors.verticalCenter: parent.verticalCenter; text: "PRICE CONDITION" }
                Switch {
                    objectName: "priceSwitch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    checked: sheet.priceOn
                    onToggled: sheet.setPriceOn(checked)
                }
            }
            Row {
                objectName: "priceRow"
                visible: sheet.priceOn
                width: parent.width
                spacing: DesignMetrics.w(12)
                ScannerSegmentBar {
                    onSelectionClick: sheet.selectionClick()
                    objectName: "conditionBar"
                    width: (parent.width - parent.spacing) / 2
                    segments: ["Above", "Below"]
                    selectedIndex: sheet.condition === "below" ? 1 : 0
                    onChanged: index => sheet.setCondition(index === 1 ? "below" : "above")
                }
                ComboBox {
                    objectName: "targetBox"
                    width: (parent.width - parent.spacing) / 2
                    height: DesignMetrics.w(42)
                    model: sheet.n ? [sheet.n.indicator.toUpperCase() + " " + sheet.n.fast,
                                      sheet.n.indicator.toUpperCase() + " " + sheet.n.slow] : []
                    currentIndex: sheet.target === "slow" ? 1 : 0
                    onActivated: index => sheet.setTarget(index === 1 ? "slow" : "fast")
                }
            }
            Item { width: 1; height: DesignMetrics.w(6) }
            Row {
                width: parent.width
                spacing: DesignMetrics.w(10)
                SheetResetButton {
                    objectName: "setupReset"
                    onSelectionClick: sheet.selectionClick()
                    width: (parent.width - parent.spacing) / 3
                    label: "Reset"
                    icon: "rotate-ccw"
                    onTapped: {
                        sheet.n.resetFilters()
                        sheet.n.scan()
                        sheet.close()
                    }
                }
                ScannerSolidButton {
                    onMediumImpact: sheet.mediumImpact()
                    objectName: "setupApply"
                    width: (parent.width - parent.spacing) * 2 / 3
                    label: "Apply"
                    icon: "check"
                    enabled: !sheet.invalid
                    opacity: enabled ? 1 : 0.4
                    onTapped: {
                        if (sheet.invalid)
                            return
                        sheet.n.scan()
                        sheet.close()
                    }
                }
            }
        }
    }
}
