import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.TrendingStocks

// "More options": a working copy of the query (how many, minimum activity,
// company ranges) that reaches the notifier only through "Show results",
// which closes the sheet with it. The query, the defaults and the offered
// keys are taken once, when the sheet opens.
Item {
    id: sheet

    property var query: ({ windowDays: 10, minTurnover: 1000000, minTxns: 50, limit: 30, filters: ({}) })
    property var defaults: ({ windowDays: 10, minTurnover: 1000000, minTxns: 50, limit: 30 })
    property var filterKeys: []
    property var dialog: null
    onDialogChanged: if (dialog)
        dialog.scroller = flick

    // The working query.
    property var draft: ({})
    property int resets: 0
    readonly property var limits: [10, 30, 50, 100]
    readonly property var turnovers: [0, 1000000, 10000000, 100000000]
    readonly property var trades: [0, 50, 200, 1000]
    readonly property var specs: TrendingWords.filterSpecs(filterKeys)

    signal selectionClick()
    signal mediumImpact()

    objectName: "filtersSheet"
    width: parent ? parent.width : 360
    implicitHeight: dialog && dialog.sized ? dialog.roomHeight : (Window.height > 0 ? Window.height : 800) * 0.88

    Component.onCompleted: draft = Object.assign({}, query, { filters: Object.assign({}, query.filters) })

    function edit(change) {
        sheet.draft = Object.assign({}, sheet.draft, change)
    }
    function reset() {
        edit({ minTurnover: defaults.minTurnover, minTxns: defaults.minTxns, limit: defaults.limit, filters: ({}) })
        ++sheet.resets
    }
    function bound(key, side) {
        const filters = sheet.draft.filters ?? ({})
        const value = filters[key + side]
        return value === undefined ? null : value
    }

    Item {
        id: head
        width: parent.width
        height: DesignMetrics.w(48)
        Row {
            x: DesignMetrics.w(16)
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(10)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "filter"; size: DesignMetrics.sp(18); color: AppColors.brandGreen }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: "More options"; style: AppTextStyle.text16SemiBold.textPrimary }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppColors.divider }
    }

    Flickable {
        id: flick
        objectName: "filtersList"
        anchors.top: head.bottom
        anchors.bottom: footer.top
        width: parent.width
        clip: true
        contentHeight: list.implicitHeight + DesignMetrics.w(24)
        onMovementStarted: forceActiveFocus() // a drag puts the keyboard away

        Column {
            id: list
            x: DesignMetrics.w(16)
            y: DesignMetrics.w(12)
            width: flick.width - 2 * DesignMetrics.w(16)
            spacing: DesignMetrics.w(12)

            ScannerBlockLabel { text: "HOW MANY TO SHOW" }
            ScannerSegmentBar {
                objectName: "limitBar"
                width: parent.width
                segments: sheet.limits.map(n => "Top " + n)
                selectedIndex: TrendingWords.nearestIndex(sheet.limits, sheet.draft.limit ?? 30)
                onSelectionClick: sheet.selectionClick()
                onChanged: index => sheet.edit({ limit: sheet.limits[index] })
            }
            ScannerBlockLabel { text: "MINIMUM ACTIVITY" }
            TrendingChipGroup {
                objectName: "turnoverChips"
                width: parent.width
                title: "Money traded at least"
                choices: TrendingWords.withCurrent(sheet.turnovers, sheet.draft.minTurnover ?? 0)
                current: sheet.draft.minTurnover ?? 0
                labelOf: v => v === 0 ? "Any" : DeskFormat.rupees(v, 0)
                onSelectionClick: sheet.selectionClick()
                onPicked: v => sheet.edit({ minTurnover: v })
            }
            TrendingChipGroup {
                objectName: "tradeChips"
                width: parent.width
                title: "Number of trades at least"
                choices: TrendingWords.withCurrent(sheet.trades, sheet.draft.minTxns ?? 0)
                current: sheet.draft.minTxns ?? 0
                labelOf: v => v === 0 ? "Any" : DeskFormat.compact(v) + "+"
                onSelectionClick: sheet.selectionClick()
                onPicked: v => sheet.edit({ minTxns: v })
            }
            ScannerBlockLabel {
                width: parent.width
                visible: sheet.specs.length > 0
                text: "COMPANY NUMBERS"
                trailing: AppText { text: "Optional"; style: AppTextStyle.text11Regular.textTertiary.italic() }
            }
            Repeater {
                model: sheet.specs
                delegate: Loader {
                    id: rowLoader
                    required property var modelData
                    width: list.width
                    // A reset makes every row anew, its fields empty.
                    property int made: sheet.resets
                    onMadeChanged: { active = false; active = true }
                    sourceComponent: TrendingRangeRow {
                        objectName: "range_" + rowLoader.modelData.key
                        spec: rowLoader.modelData
                        lower: sheet.bound(rowLoader.modelData.key, "Min")
                        upper: sheet.bound(rowLoader.modelData.key, "Max")
                        onBoundsChanged: (min, max) => sheet.edit({
                            filters: TrendingWords.withRange(sheet.draft.filters ?? ({}), rowLoader.modelData.key, min, max)
                        })
                    }
                }
            }
        }
    }

    ScannerSheetActionBar {
        id: footer
        objectName: "filtersActions"
        anchors.bottom: parent.bottom
        width: parent.width
        onSelectionClick: sheet.selectionClick()
        onMediumImpact: sheet.mediumImpact()
        onReset: sheet.reset()
        onApply: if (sheet.dialog) sheet.dialog.closeWith(sheet.draft)
    }
}
