import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.MacdSignal

// The fine-tune sheet: signal type, timeframe and divergence. Each choice
// writes into the query at once; the page scans once the sheet has closed.
Item {
    id: sheet

    property var notifier: null
    property var page: null
    property var dialog: null
    // The list scrolls under the pinned header once the sheet is at its largest.
    onDialogChanged: if (dialog)
        dialog.scroller = flick

    readonly property var n: notifier

    objectName: "advancedSheet"
    width: parent ? parent.width : 360
    implicitHeight: dialog && dialog.sized ? dialog.roomHeight : (Window.height > 0 ? Window.height : 800) * 0.86

    function close() {
        if (dialog)
            dialog.closeWith(true)
    }
    function click() {
        if (sheet.page)
            sheet.page.selectionClick()
    }

    Column {
        id: head
        width: parent.width
        spacing: DesignMetrics.w(10)
        Item {
            x: DesignMetrics.w(18)
            width: parent.width - 2 * x
            height: DesignMetrics.w(28)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(8)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "sliders-horizontal"; size: DesignMetrics.sp(16); color: AppColors.brandGreen }
                AppText { text: "More options"; style: AppTextStyle.text16Bold.textPrimary }
            }
            AppText {
                objectName: "configLabel"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: sheet.n !== null && sheet.n.hasDiscovery
                text: sheet.n ? sheet.n.configLabel : ""
                style: AppTextStyle.text11Medium.textTertiary
            }
        }
        Rectangle { width: parent.width; height: 1; color: AppColors.divider }
    }

    Flickable {
        id: flick
        objectName: "advancedList"
        anchors.top: head.bottom
        anchors.topMargin: DesignMetrics.w(12)
        anchors.bottom: actions.top
        width: parent.width
        contentHeight: list.implicitHeight + DesignMetrics.w(16)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: list
            x: DesignMetrics.w(18)
            width: parent.width - 2 * x
            spacing: DesignMetrics.w(14)

            ScannerBlockLabel { text: "SIGNAL TYPE" }
            Column {
                width: parent.width
                spacing: DesignMetrics.w(8)
                Repeater {
                    model: sheet.n ? sheet.n.signalOptions : []
                    delegate: ScannerChoiceTile {
                        id: tile
                        required property var modelData
                        readonly property color tone: MacdWords.signalTone(modelData.key) === "loss" ? AppColors.loss : AppColors.brandGreen
                        objectName: "signal_" + modelData.key
                        width: list.width
                        accent: tone
                        selected: sheet.n.signalKey === modelData.key
                        onTapped: sheet.n.setSignal(modelData.key)
                        onSelectionClick: sheet.click()
                        Item {
                            width: parent.width
                            height: Math.max(44, texts.implicitHeight)
                            ScannerIconTile {
                                id: iconTile
                                anchors.verticalCenter: parent.verticalCenter
                                icon: MacdWords.signalIcon(tile.modelData.key)
                                color: tile.tone
                            }
                            Column {
                                id: texts
                                anchors.left: iconTile.right
                                anchors.leftMargin: DesignMetrics.w(12)
                                anchors.right: radio.left
                                anchors.rightMargin: DesignMetrics.w(8)
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: DesignMetrics.w(2)
                                AppText { width: parent.width; text: tile.modelData.label; elide: Text.ElideRight
                                          style: AppTextStyle.text14SemiBold.color(tile.selected ? tile.tone : AppColors.textPrimary) }
                                AppText { width: parent.width; text: MobileScannerKit.plainCopy(tile.modelData.description)
                                          visible: text.length > 0; wrapMode: Text.WordWrap
                                          style: AppTextStyle.text11Regular.textSecondary }
                            }
                            Rectangle {
                                id: radio
                                objectName: "radioDot"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: 22
                                height: 22
                                radius: 11
                                color: "transparent"
                                border.width: 2
                                border.color: tile.selected ? tile.tone : Qt.alpha(AppColors.textTertiary, 0.5)
                                Behavior on border.color { ColorAnimation { duration: 180 } }
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 10
                                    height: 10
                                    radius: 5
                                    color: tile.tone
                                    opacity: tile.selected ? 1 : 0
                                    Behavior on opacity { NumberAnimation { duration: 180 } }
                                }
                            }
                        }
                    }
                }
            }

            ScannerBlockLabel { text: "TIMEFRAME" }
            ScannerSegmentBar {
                objectName: "sheetTimeframe"
                width: parent.width
                segments: ["1D", "1W", "1M"]
                selectedIndex: sheet.n ? MacdWords.timeframeIndex(sheet.n.timeframe) : 0
                onChanged: index => { sheet.click(); sheet.n.setTimeframe(MacdWords.timeframeOf(index)) }
            }

            ScannerBlockLabel { text: "DIVERGENCE" }
            Row {
                id: divergenceRow
                width: parent.width
                spacing: DesignMetrics.w(8)
                Repeater {
                    model: MacdWords.divergenceOptions()
                    delegate: ScannerChoiceTile {
                        id: choice
                        required property var modelData
                        readonly property color tone: modelData.bearish ? "#EF4444" : AppColors.brandGreen
                        objectName: "divergence_" + modelData.label
                        width: (divergenceRow.width - 2 * divergenceRow.spacing) / 3
                        accent: tone
                        selected: sheet.n !== null && MacdWords.sameDivergence(sheet.n.divergenceKey, modelData.key)
                        onTapped: sheet.n.setDivergence(modelData.key)
                        onSelectionClick: sheet.click()
                        AppText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: choice.modelData.label
                            style: AppTextStyle.text13SemiBold.color(choice.selected ? choice.tone : AppColors.textPrimary)
                        }
                    }
                }
            }
        }
    }

    ScannerSheetActionBar {
        id: actions
        objectName: "advancedActions"
        anchors.bottom: parent.bottom
        width: parent.width
        onSelectionClick: sheet.click()
        onMediumImpact: if (sheet.page) sheet.page.mediumImpact()
        onReset: {
            sheet.n.resetFilters()
            sheet.close()
        }
        onApply: sheet.close()
    }
}
