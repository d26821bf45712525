import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab
import Tessaron.Chart

// One pick in full: its price and action, the trading note, the price chart
// with the strategy's levels (support bounce and trend pullback) and every
// number the server sent. It shows the row as it was when tapped.
Item {
    id: sheet
    objectName: "strategyStockSheet"

    property string kindKey
    property var row: ({ symbol: "", spec: {}, sheet: {} })
    property var dialog: null
    onDialogChanged: if (dialog)
        dialog.scroller = flick

    readonly property var spec: row.spec || ({})
    readonly property var texts: row.sheet || ({})
    readonly property bool rising: row.changePct >= 0
    readonly property var levels: spec.levels || []
    readonly property int chartKind: spec.chartKind === "supportResistance"
                                     ? FeatureChartKinds.FeatureChartKind.supportResistance
                                     : FeatureChartKinds.FeatureChartKind.emaSma
    readonly property real pad: DesignMetrics.w(16)

    width: parent ? parent.width : 360
    implicitHeight: dialog && dialog.sized ? dialog.roomHeight : (Window.height > 0 ? Window.height : 800) * 0.82

    Item {
        id: head
        objectName: "sheetHeader"
        width: parent.width
        height: headRow.height + DesignMetrics.w(20)
        Item {
            id: headRow
            x: sheet.pad
            width: parent.width - 2 * sheet.pad
            height: Math.max(leftColumn.implicitHeight, priceColumn.implicitHeight)
            anchors.verticalCenter: parent.verticalCenter
            Column {
                id: leftColumn
                width: parent.width - priceColumn.width - DesignMetrics.w(10)
                spacing: DesignMetrics.w(3)
                Row {
                    width: parent.width
                    spacing: DesignMetrics.w(8)
                    AppText {
                        objectName: "sheetSymbol"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width - pill.width - parent.spacing)
                        text: sheet.row.symbol
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        style: AppTextStyle.text18Bold.poppins.textPrimary
                    }
                    StrategyActionPill {
                        id: pill
                        objectName: "sheetActionPill"
                        anchors.verticalCenter: parent.verticalCenter
                        action: sheet.spec.action || ({ label: "", icon: "", color: "info" })
                    }
                }
                AppText {
                    objectName: "sheetSubtitle"
                    width: parent.width
                    text: sheet.row.companyName ? sheet.row.companyName : (sheet.row.sector || "")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: AppTextStyle.text12Regular.textTertiary
                }
            }
            Column {
                id: priceColumn
                anchors.right: parent.right
                spacing: DesignMetrics.w(3)
                AppText { objectName: "sheetPrice"; anchors.right: parent.right; text: sheet.texts.priceText || ""; style: AppTextStyle.text15SemiBold.textPrimary }
                AppText {
                    objectName: "sheetChange"
                    anchors.right: parent.right
                    text: sheet.texts.changeText || ""
                    style: AppTextStyle.text12SemiBold.color(sheet.rising ? AppColors.gain : AppColors.loss)
                }
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppColors.border }
    }

    Flickable {
        id: flick
        objectName: "sheetList"
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentHeight: list.implicitHeight + 2 * sheet.pad
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: list
            x: sheet.pad
            y: sheet.pad
            width: flick.width - 2 * sheet.pad
            spacing: DesignMetrics.w(14)

            Rectangle {
                objectName: "noteBox"
                width: parent.width
                height: Math.max(noteIcon.height, noteText.implicitHeight) + 2 * DesignMetrics.w(12)
                radius: DesignMetrics.w(12)
                color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.08)
                border.width: 1
                border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.4)
                AppIcon { id: noteIcon; x: DesignMetrics.w(12); y: DesignMetrics.w(12); name: "lightbulb"; size: DesignMetrics.sp(16); color: AppColors.brandGreen }
                AppText {
                    id: noteText
                    objectName: "noteText"
                    x: noteIcon.x + noteIcon.width + DesignMetrics.w(10)
                    y: DesignMetrics.w(12)
                    width: parent.width - x - DesignMetrics.w(12)
                    text: sheet.spec.note || ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    style: AppTextStyle.text13Medium.textSecondary
                }
            }

            Column {
                objectName: "chartSection"
                width: parent.width
                visible: (sheet.spec.chartKind || "") !== ""
                spacing: DesignMetrics.w(10)
                StrategySheetTitle { icon: "candlestick-chart"; title: "The price and the key levels" }
                Loader {
                    objectName: "chartLoader"
                    width: parent.width
                    active: parent.visible && sheet.row.symbol !== ""
                    sourceComponent: FeatureChartCard {
                        objectName: "stockChart"
                        width: parent ? parent.width : 0
                        symbol: sheet.row.symbol
                        kind: sheet.chartKind
                        chartHeight: 232
                    }
                }
                StrategyOverlayLegend {
                    width: parent.width
                    visible: sheet.levels.length > 0
                    levels: sheet.levels
                }
            }

            StrategySheetTitle { icon: "hash"; title: "All the numbers" }
            Rectangle {
                objectName: "numbersBox"
                width: parent.width
                height: numbers.implicitHeight + 2 * DesignMetrics.w(12)
                radius: DesignMetrics.w(12)
                color: AppColors.container
                border.width: 1
                border.color: AppColors.border
                Column {
                    id: numbers
                    x: DesignMetrics.w(12)
                    y: DesignMetrics.w(12)
                    width: parent.width - 2 * DesignMetrics.w(12)
                    spacing: DesignMetrics.w(8)
                    readonly property var details: sheet.texts.details || []
                    AppText {
                        objectName: "noDetails"
                        visible: numbers.details.length === 0
                        text: "No extra details for this pick."
                        style: AppTextStyle.text12Regular.textTertiary
                    }
                    Repeater {
                        model: numbers.details
                        delegate: Item {
                            required property var modelData
                            objectName: "detail_" + modelData.label
                            width: numbers.width
                            height: Math.max(labelText.implicitHeight, valueText.implicitHeight)
                            AppText {
                                id: labelText
                                objectName: "detailLabel"
                                width: parent.width - valueText.width - DesignMetrics.w(10)
                                text: modelData.label
                                wrapMode: Text.WordWrap
                                style: AppTextStyle.text12Regular.textSecondary
                            }
                            AppText {
                                id: valueText
                                objectName: "detailValue"
                                anchors.right: parent.right
                                width: Math.min(implicitWidth, parent.width * 0.6)
                                horizontalAlignment: Text.AlignRight
                                text: modelData.value
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                style: AppTextStyle.text12SemiBold.textPrimary
                            }
                        }
                    }
                }
            }
        }
    }
}
