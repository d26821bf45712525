import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.FundamentalScanner

// The fine-tune sheet: the ranking and its direction, the numbers on the
// cards and the range filters. Every control writes into the notifier at
// once; only "Show results" asks for a scan (the sheet closes with true).
Item {
    id: sheet

    property var notifier: null
    property var dialog: null
    onDialogChanged: if (dialog)
        dialog.scroller = flick

    readonly property var n: notifier
    readonly property color amber: "#C98F0A"

    signal selectionClick()
    signal mediumImpact()

    objectName: "fineTuneSheet"
    width: parent ? parent.width : 360
    implicitHeight: dialog && dialog.sized ? dialog.roomHeight : (Window.height > 0 ? Window.height : 800) * 0.88

    // The range sheet on the current ranges; its answer goes into the query.
    function openRangeSheet() {
        sheet.selectionClick()
        return rangeHost.createObject(sheet).presentWith(rangeSheet).then(answer => {
            if (!answer || !sheet.n)
                return
            if (answer.remove)
                sheet.n.removeRange(answer.metric)
            else
                sheet.n.setRange(answer.metric, answer.min, answer.max)
        })
    }

    Component {
        id: rangeHost
        AppBottomSheet {
            destroyOnClose: true
            sheetColor: AppColors.card
            cornerRadius: DesignMetrics.w(20)
            maxHeightRatio: 0.9
        }
    }
    Component {
        id: rangeSheet
        FundRangeSheet {
            ranges: sheet.n ? sheet.n.ranges : []
            rangeMetrics: sheet.n ? sheet.n.rangeMetrics : []
            onSelectionClick: sheet.selectionClick()
        }
    }

    Item {
        id: head
        width: parent.width
        height: DesignMetrics.w(48)
        Row {
            x: DesignMetrics.w(16)
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(10)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "sliders-horizontal"; size: DesignMetrics.sp(18); color: AppColors.brandGreen }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: "More options"; style: AppTextStyle.text16SemiBold.textPrimary }
        }
        Row {
            objectName: "fineTuneReset"
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(16)
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(4)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "rotate-ccw"; size: DesignMetrics.sp(14); color: AppColors.brandGreen }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: "Reset"; style: AppTextStyle.text13SemiBold.color(AppColors.brandGreen) }
            TapHandler {
                onTapped: {
                    sheet.selectionClick()
                    sheet.n.resetFilters()
                }
            }
        }
    }

    Flickable {
        id: flick
        objectName: "fineTuneList"
        anchors.top: head.bottom
        anchors.bottom: footer.top
        width: parent.width
        clip: true
        contentHeight: list.implicitHeight + DesignMetrics.w(24)

        Column {
            id: list
            x: DesignMetrics.w(16)
            y: DesignMetrics.w(8)
            width: flick.width - 2 * DesignMetrics.w(16)
            spacing: DesignMetrics.w(10)

            ScannerBlockLabel { text: "SORT BY" }
            Repeater {
                model: sheet.n ? sheet.n.sortKeys : []
                delegate: ScannerChoiceTile {
                    required property string modelData
                    objectName: "sort_" + modelData
                    width: list.width
                    selected: sheet.n.sort === modelData
                    onSelectionClick: sheet.selectionClick()
                    onTapped: sheet.n.setSort(modelData)
                    Item {
                        width: parent ? parent.width : 0
                        implicitHeight: sortColumn.implicitHeight
                        Column {
                            id: sortColumn
                            width: parent.width - DesignMetrics.sp(18)
                            AppText { text: FundamentalWords.metricLongLabel(modelData); style: AppTextStyle.text13SemiBold.textPrimary }
                            AppText { text: FundamentalWords.metricDescription(modelData); style: AppTextStyle.text11Regular.textTertiary }
                        }
                        AppIcon {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: sheet.n.sort === modelData
                            name: "check"
                            size: DesignMetrics.sp(18)
                            color: AppColors.brandGreen
                        }
                    }
                }
            }
            ScannerBlockLabel { text: "ORDER" }
            ScannerSegmentBar {
                objectName: "orderBar"
                width: parent.width
                segments: ["Highest first", "Lowest first"]
                selectedIndex: sheet.n && sheet.n.direction === "asc" ? 1 : 0
                onSelectionClick: sheet.selectionClick()
                onChanged: index => sheet.n.setDirection(index === 1 ? "asc" : "desc")
            }
            ScannerBlockLabel { text: "SHOW ON CARDS" }
            AppText { text: "Which numbers appear on each result."; style: AppTextStyle.text11Regular.textTertiary }
            Flow {
                objectName: "cardMetrics"
                width: parent.width
                spacing: DesignMetrics.w(8)
                Repeater {
                    model: sheet.n ? sheet.n.metrics : []
                    delegate: ScannerQuickChip {
                        required property string modelData
                        objectName: "show_" + modelData
                        label: FundamentalWords.metricLabel(modelData)
                        selected: sheet.n.visibleMetrics.indexOf(modelData) >= 0
                        onSelectionClick: sheet.selectionClick()
                        onTapped: sheet.n.toggleVisibleMetric(modelData)
                    }
                }
            }
            ScannerBlockLabel {
                width: parent.width
                text: "RANGE FILTERS"
                trailing: AppText { text: "Optional"; style: AppTextStyle.text11Regular.textTertiary.italic() }
            }
            Flow {
                objectName: "rangeChips"
                width: parent.width
                spacing: DesignMetrics.w(8)
                Repeater {
                    model: sheet.n ? sheet.n.ranges : []
                    delegate: Rectangle {
                        required property var modelData
                        objectName: "range_" + modelData.metric
                        width: chipRow.implicitWidth + DesignMetrics.w(20)
                        height: DesignMetrics.w(32)
                        radius: height / 2
                        color: Qt.rgba(0xC9 / 255, 0x8F / 255, 0x0A / 255, 0.13)
                        border.color: Qt.rgba(0xC9 / 255, 0x8F / 255, 0x0A / 255, 0.45)
                        Row {
                            id: chipRow
                            anchors.centerIn: parent
                            spacing: DesignMetrics.w(6)
                            AppText {
                                objectName: "rangeLabel"
                                anchors.verticalCenter: parent.verticalCenter
                                text: FundamentalWords.metricLabel(modelData.metric) + " "
                                      + FundamentalWords.rangeLabel(modelData.metric, modelData.min, modelData.max)
                                style: AppTextStyle.text12SemiBold.color(sheet.amber)
                            }
                            AppIcon {
                                objectName: "rangeRemove"
                                anchors.verticalCenter: parent.verticalCenter
                                name: "x"
                                size: DesignMetrics.sp(14)
                                color: sheet.amber
                                TapHandler {
                                    onTapped: {
                                        sheet.selectionClick()
                                        sheet.n.removeRange(modelData.metric)
                                    }
                                }
                            }
                        }
                    }
                }
                Rectangle {
                    objectName: "addRange"
                    width: addRow.implicitWidth + DesignMetrics.w(20)
                    height: DesignMetrics.w(32)
                    radius: height / 2
                    color: "transparent"
                    border.color: Qt.rgba(AppColors.textTertiary.r, AppColors.textTertiary.g, AppColors.textTertiary.b, 0.55)
                    Row {
                        id: addRow
                        anchors.centerIn: parent
                        spacing: DesignMetrics.w(6)
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "plus"; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
                        AppText { anchors.verticalCenter: parent.verticalCenter; text: "Add range filter"; style: AppTextStyle.text12SemiBold.textSecondary }
                    }
                    TapHandler { onTapped: sheet.openRangeSheet() }
                }
            }
        }
    }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: DesignMetrics.w(50) + 2 * DesignMetrics.w(12)
        ScannerSolidButton {
            objectName: "showResults"
            x: DesignMetrics.w(16)
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * DesignMetrics.w(16)
            label: "Show results"
            icon: "check"
            onMediumImpact: sheet.mediumImpact()
            onTapped: if (sheet.dialog) sheet.dialog.closeWith(true)
        }
    }
}
