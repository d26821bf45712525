import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioState

// The home screen's "Your Holdings" for the classic style: the selected
// portfolio's headline figures and its first two holdings. "View All" asks
// for the classic page (`opened`), a row for its symbol's transactions.
Item {
    id: widget
    objectName: "portfolioSummaryWidget"

    signal opened()
    signal historyOpened(string symbol)
    signal selectionClick()

    readonly property var holdings: holdingsWatch.value
    readonly property var summary: summaryWatch.value
    // "loading", "error", "empty", "summaryLoading", "summaryError", "card".
    readonly property string phase: {
        if (!holdings || (!holdings.hasValue && holdings.error === ""))
            return "loading"
        if (!holdings.hasValue)
            return "error"
        if (holdings.isEmpty)
            return "empty"
        if (!summary || summary.loading)
            return "summaryLoading"
        if (!summary.hasValue)
            return "summaryError"
        return "card"
    }
    readonly property var figures: summary && summary.hasValue ? summary.figures : null

    ClassicHoldingsWatch { id: holdingsWatch }
    ClassicSummaryWatch { id: summaryWatch }

    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 10

        Item {
            width: parent.width
            height: 28
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                style: AppTextStyle.text16SemiBold
                text: "Your Holdings"
            }
            AppText {
                objectName: "viewAll"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: widget.phase !== "loading" && widget.phase !== "error" && widget.phase !== "empty"
                style: AppTextStyle.text13SemiBold
                color: AppColors.brandGreen
                text: "View All"
                TapHandler {
                    onTapped: {
                        widget.selectionClick()
                        widget.opened()
                    }
                }
            }
        }

        // Loading skeleton.
        Rectangle {
            objectName: "holdingsSkeleton"
            visible: widget.phase === "loading" || widget.phase === "summaryLoading"
            width: parent.width
            height: 150
            radius: 12
            color: AppColors.card
            border.color: AppColors.border
            Row {
                x: 14; y: 14
                spacing: 16
                Repeater {
                    model: 3
                    Column {
                        spacing: 6
                        Rectangle { width: 70; height: 10; radius: 4; color: AppColors.border }
                        Rectangle { width: 90; height: 14; radius: 4; color: AppColors.border }
                    }
                }
            }
            Rectangle { x: 14; y: 62; width: parent.width - 28; height: 1; color: AppColors.border }
            Repeater {
                model: 2
                Row {
                    required property int index
                    x: 14; y: 76 + index * 34
                    spacing: 10
                    Rectangle { width: 26; height: 26; radius: 6; color: AppColors.border }
                    Column {
                        spacing: 4
                        Rectangle { width: 80; height: 10; radius: 4; color: AppColors.border }
                        Rectangle { width: 120; height: 8; radius: 4; color: AppColors.border }
                    }
                }
            }
        }

        // Error box.
        Rectangle {
            objectName: "holdingsError"
            visible: widget.phase === "error" || widget.phase === "summaryError"
            width: parent.width
            height: 96
            radius: 12
            color: AppColors.card
            border.color: AppColors.border
            Column {
                anchors.centerIn: parent
                spacing: 6
                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 24; color: AppColors.loss }
                AppText {
                    objectName: "errorText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    style: AppTextStyle.text13Medium
                    color: AppColors.textSecondary
                    text: widget.phase === "summaryError" ? "Failed to load summary" : "Failed to load portfolio items"
                }
            }
        }

        // Empty box.
        Rectangle {
            objectName: "holdingsEmpty"
            visible: widget.phase === "empty"
            width: parent.width
            height: 110
            radius: 12
            color: AppColors.card
            border.color: AppColors.border
            Column {
                anchors.centerIn: parent
                spacing: 4
                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "wallet"; size: 28; color: AppColors.textTertiary }
                AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text14SemiBold; text: "No stocks in portfolio" }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    style: AppTextStyle.text12Regular
                    color: AppColors.textSecondary
                    text: "Add your first stock to start tracking"
                }
            }
        }

        // The holdings card.
        Rectangle {
            id: holdingsCard
            objectName: "holdingsCard"
            visible: widget.phase === "card"
            width: parent.width
            height: visible ? cardBody.implicitHeight + 28 : 0
            radius: 12
            color: AppColors.card
            border.color: AppColors.border

            readonly property bool gain: widget.figures ? widget.figures.gain : true
            readonly property color tone: gain ? AppColors.gain : AppColors.loss

            Column {
                id: cardBody
                x: 14; y: 14
                width: parent.width - 28
                spacing: 12

                Grid {
                    id: figuresGrid
                    width: parent.width
                    columns: 3
                    rowSpacing: 12
                    columnSpacing: 8
                    readonly property real cell: (width - 2 * columnSpacing) / 3
                    readonly property var f: widget.figures

                    ClassicFigure { objectName: "investment"; width: figuresGrid.cell; label: "Total Investment"; value: figuresGrid.f ? "Rs " + figuresGrid.f.investmentText : "" }
                    ClassicFigure { objectName: "currentValue"; width: figuresGrid.cell; label: "Current Value"; value: figuresGrid.f ? "Rs " + figuresGrid.f.currentValueText : "" }
                    ClassicFigure {
                        objectName: "totalGain"
                        width: figuresGrid.cell
                        label: holdingsCard.gain ? "Total Gain" : "Total Loss"
                        value: figuresGrid.f ? "Rs " + figuresGrid.f.gainLossText : ""
                        valueColor: holdingsCard.tone
                    }
                    ClassicFigure {
                        objectName: "return"
                        width: figuresGrid.cell
                        label: "Return"
                        value: figuresGrid.f ? figuresGrid.f.returnText : ""
                        valueColor: holdingsCard.tone
                    }
                    ClassicFigure {
                        objectName: "today"
                        width: figuresGrid.cell
                        label: "Today's Gain"
                        value: figuresGrid.f ? figuresGrid.f.todaysGainText : ""
                        valueColor: figuresGrid.f && figuresGrid.f.todaySign < 0 ? AppColors.loss : AppColors.gain
                    }
                    ClassicFigure {
                        objectName: "heldCount"
                        width: figuresGrid.cell
                        label: "Holdings"
                        value: figuresGrid.f ? figuresGrid.f.heldCount + " Stocks" : ""
                    }
                }

                Rectangle { width: parent.width; height: 1; color: AppColors.divider }

                Repeater {
                    objectName: "previewRows"
                    model: widget.holdings ? widget.holdings.previewRows : null
                    Column {
                        id: rowItem
                        required property var modelData
                        required property int index
                        objectName: "holdingRow_" + modelData.symbol
                        width: cardBody.width
                        spacing: 8
                        readonly property color tone: modelData.up ? AppColors.gain : AppColors.loss
                        Rectangle {
                            visible: rowItem.index > 0
                            width: parent.width
                            height: 1
                            color: AppColors.divider
                        }
                        Item {
                            width: parent.width
                            height: 40
                            Rectangle {
                                id: trend
                                anchors.verticalCenter: parent.verticalCenter
                                width: 32; height: 32; radius: 8
                                color: AppColors.withOpacityFactor(rowItem.tone, 0.12)
                                AppIcon {
                                    anchors.centerIn: parent
                                    name: rowItem.modelData.up ? "trending-up" : "trending-down"
                                    size: 16
                                    color: rowItem.tone
                                }
                            }
                            Column {
                                anchors.left: trend.right
                                anchors.leftMargin: 10
                                anchors.right: values.left
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                AppText { style: AppTextStyle.text14Bold; text: rowItem.modelData.symbol }
                                AppText {
                                    objectName: "unitsLine"
                                    width: parent.width
                                    elide: Text.ElideRight
                                    style: AppTextStyle.text11Regular
                                    color: AppColors.textSecondary
                                    text: rowItem.modelData.unitsText + " units @ Rs " + rowItem.modelData.waccText
                                }
                            }
                            Column {
                                id: values
                                anchors.right: badge.left
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                AppText {
                                    anchors.right: parent.right
                                    style: AppTextStyle.text13Bold
                                    text: "Rs " + rowItem.modelData.currentValueText
                                }
                                Row {
                                    anchors.right: parent.right
                                    spacing: 4
                                    readonly property color changeTone: rowItem.modelData.changeSign > 0 ? AppColors.gain : AppColors.loss
                                    AppText {
                                        objectName: "ltp"
                                        style: AppTextStyle.text11Regular
                                        color: AppColors.textSecondary
                                        text: "LTP: " + rowItem.modelData.ltpText
                                    }
                                    AppIcon {
                                        visible: rowItem.modelData.changeSign !== 0
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: rowItem.modelData.changeSign > 0 ? "arrow-up" : "arrow-down"
                                        size: 10
                                        color: parent.changeTone
                                    }
                                    AppText {
                                        objectName: "changePercent"
                                        visible: rowItem.modelData.changeSign !== 0
                                        style: AppTextStyle.text11Medium
                                        color: parent.changeTone
                                        text: rowItem.modelData.changePercentText
                                    }
                                }
                            }
                            Rectangle {
                                id: badge
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: badgeText.implicitWidth + 12
                                height: 22
                                radius: 6
                                color: AppColors.withOpacityFactor(rowItem.tone, 0.12)
                                AppText {
                                    id: badgeText
                                    objectName: "badge"
                                    anchors.centerIn: parent
                                    style: AppTextStyle.text11SemiBold
                                    color: rowItem.tone
                                    text: rowItem.modelData.gainBadgeText
                                }
                            }
                            TapHandler { onTapped: widget.historyOpened(rowItem.modelData.symbol) }
                        }
                    }
                }
            }
        }
    }
}
