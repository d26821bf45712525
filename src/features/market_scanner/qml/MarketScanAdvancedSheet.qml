import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.MarketScanner

// The advanced sheet of the pivot and support/resistance kinds. Its controls
// write into the query at once; the results follow on "Apply" (or any later
// scan). "Reset" returns every filter of the kind to its defaults and scans.
Column {
    id: sheet

    property var notifier: null
    // Set by the bottom sheet that shows this.
    property var dialog: null

    readonly property bool pivot: notifier !== null && notifier.kind === "pivot"

    objectName: "advancedSheet"
    spacing: DesignMetrics.w(14)
    padding: DesignMetrics.w(16)
    visible: notifier !== null && (!pivot || notifier.hasDiscovery)

    function close() {
        if (dialog)
            dialog.closeWith(undefined)
    }

    Column {
        width: sheet.width - 2 * sheet.padding
        spacing: DesignMetrics.w(4)
        Row {
            spacing: DesignMetrics.w(8)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "sliders-horizontal"
                size: DesignMetrics.sp(18)
                color: AppColors.brandGreen
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Advanced"
                style: AppTextStyle.text16SemiBold.textPrimary
            }
        }
        AppText {
            width: (parent ? parent.width : 0)
            wrapMode: Text.WordWrap
            text: sheet.pivot ? "Fine-tune how pivot levels are calculated. These apply on Apply."
                              : "Tune how strict the level detection is. These apply on Apply."
            style: AppTextStyle.text12Regular.textTertiary
        }
    }

    // Pivot: the method, then the period and how close.
    Column {
        visible: sheet.pivot
        width: sheet.width - 2 * sheet.padding
        spacing: DesignMetrics.w(8)
        MarketScanSectionHeader { icon: "calculator"; text: "METHOD" }
        MarketScanChipBar {
            objectName: "methodChips"
            width: (parent ? parent.width : 0)
            chips: sheet.pivot ? sheet.notifier.methods.map(m => ({
                label: MarketScanWords.pivotMethodLabel(m), selected: m === sheet.notifier.method,
                action: () => sheet.notifier.setMethod(m) })) : []
        }
    }
    Row {
        width: sheet.width - 2 * sheet.padding
        spacing: DesignMetrics.w(10)
        visible: sheet.pivot
        MarketScanMiniBlock {
            width: ((parent ? parent.width : 0) - (parent ? parent.spacing : 0)) / 2
            label: "Period"
            icon: "calendar"
            MarketScanSegment {
                objectName: "periodSegment"
                values: sheet.pivot ? sheet.notifier.timeframes : []
                selected: sheet.pivot ? sheet.notifier.timeframe : ""
                labelOf: v => MarketScanWords.periodLabel(v)
                changeAction: v => sheet.notifier.setTimeframe(v)
            }
        }
        MarketScanMiniBlock {
            width: ((parent ? parent.width : 0) - (parent ? parent.spacing : 0)) / 2
            label: "How close"
            icon: "target"
            MarketScanPercentChips {
                objectName: "proximityChips"
                fractions: [0.005, 0.01, 0.02]
                current: sheet.notifier ? sheet.notifier.proximity : 0
                changeAction: v => sheet.notifier.setProximity(v)
            }
        }
    }

    // Support and resistance: the two steppers, then the near band.
    Row {
        width: sheet.width - 2 * sheet.padding
        spacing: DesignMetrics.w(10)
        visible: !sheet.pivot
        MarketScanStepperBlock {
            objectName: "timesTested"
            width: ((parent ? parent.width : 0) - (parent ? parent.spacing : 0)) / 2
            label: "Times tested"
            value: sheet.notifier ? sheet.notifier.minTouches : 2
            lower: 2
            upper: 8
            changeAction: v => sheet.notifier.setMinTouches(v)
        }
        MarketScanStepperBlock {
            objectName: "levelStrength"
            width: ((parent ? parent.width : 0) - (parent ? parent.spacing : 0)) / 2
            label: "Level strength"
            value: sheet.notifier ? sheet.notifier.strength : 3
            lower: 1
            upper: 10
            changeAction: v => sheet.notifier.setStrength(v)
        }
    }
    MarketScanMiniBlock {
        visible: !sheet.pivot
        width: sheet.width - 2 * sheet.padding
        label: "Near band"
        icon: "target"
        MarketScanPercentChips {
            fractions: [0.005, 0.01, 0.02]
            current: sheet.notifier ? sheet.notifier.proximity : 0
            changeAction: v => sheet.notifier.setProximity(v)
        }
    }

    Row {
        width: sheet.width - 2 * sheet.padding
        spacing: DesignMetrics.w(10)
        MarketScanButton {
            objectName: "sheetReset"
            width: ((parent ? parent.width : 0) - (parent ? parent.spacing : 0)) / 3
            solid: false
            label: "Reset"
            icon: "rotate-ccw"
            onTapped: {
                sheet.notifier.resetFilters()
                sheet.notifier.scan()
                sheet.close()
            }
        }
        MarketScanButton {
            objectName: "sheetApply"
            width: ((parent ? parent.width : 0) - (parent ? parent.spacing : 0)) * 2 / 3
            label: "Apply"
            icon: "check"
            onTapped: {
                sheet.notifier.scan()
                sheet.close()
            }
        }
    }
}
