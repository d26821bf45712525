import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Chart
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme

// A security's candles with the indicator a scan matched on: a plain-language
// reading, the timeframe and range, the interactive chart, why it matched and
// a glossary of the chart's lines.
Page {
    id: page
    objectName: "indicatorChartPage"

    property string symbol
    property var config

    function tint(colour, opacity) {
        return Qt.rgba(colour.r, colour.g, colour.b, opacity)
    }
    function toneColor(tone) {
        return tone === "bullish" ? AppColors.gain : tone === "bearish" ? AppColors.loss : AppColors.textSecondary
    }
    function openGlossary() {
        glossary.open()
    }

    background: Rectangle { color: AppColors.background }

    IndicatorChartModel {
        id: chartModel
        symbol: page.symbol
        config: page.config
    }

    header: CustomAppBar {
        title: page.symbol
        subtitle: chartModel.label
        toolbarHeight: 56
        actions: [
            ToolButton {
                objectName: "glossaryButton"
                Accessible.name: "How to read this chart"
                ToolTip.visible: hovered
                ToolTip.text: "How to read this chart"
                contentItem: AppIcon { name: "circle-help"; size: 22 }
                onClicked: page.openGlossary()
            }
        ]
    }

    Loader {
        anchors.fill: parent
        sourceComponent: chartModel.candlesLoading ? loadingState
            : chartModel.candlesError !== "" ? errorState
            : !chartModel.hasCandles ? emptyState
            : body
    }

    Component {
        id: loadingState
        Item {
            objectName: "chartLoading"
            Column {
                anchors.centerIn: parent
                spacing: 12
                ProgressRing { anchors.horizontalCenter: parent.horizontalCenter; color: AppColors.brandGreen }
                AppText { text: "Loading chart..."; style: AppTextStyle.text13Regular.textSecondary }
            }
        }
    }

    Component {
        id: errorState
        Item {
            objectName: "chartError"
            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                spacing: 8
                AppIcon { Layout.alignment: Qt.AlignHCenter; name: "alert-triangle"; size: 36; color: AppColors.loss }
                AppText {
                    Layout.alignment: Qt.AlignHCenter
                    text: "Chart could not load"
                    style: AppTextStyle.text14SemiBold
                }
                AppText {
                    objectName: "chartErrorMessage"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: chartModel.candlesError
                    style: AppTextStyle.text13Regular.textSecondary
                }
                Button {
                    objectName: "chartRetry"
                    Layout.alignment: Qt.AlignHCenter
                    flat: true
                    icon.name: ""
                    contentItem: Row {
                        spacing: 6
                        AppIcon { name: "refresh-cw"; size: 16; color: AppColors.brandGreen }
                        AppText { text: "Try again"; style: AppTextStyle.text13SemiBold; color: AppColors.brandGreen }
                    }
                    onClicked: chartModel.retryCandles()
                }
            }
        }
    }

    Component {
        id: emptyState
        Item {
            objectName: "chartEmpty"
            AppText {
                anchors.centerIn: parent
                text: "No price data for this range yet."
                style: AppTextStyle.text13Regular.textSecondary
            }
        }
    }

    Component {
        id: body
        Flickable {
            id: scroller
            objectName: "indicatorBody"
            contentHeight: column.implicitHeight + 32
            boundsBehavior: Flickable.DragAndOvershootBounds
            clip: true
            interactive: !chart.gestureActive
            ScrollBar.vertical: ScrollBar { }

            ColumnLayout {
                id: column
                width: Math.min(scroller.width - 32, 1200)
                x: (scroller.width - width) / 2
                y: 16
                spacing: 14

                Rectangle {
                    objectName: "statusBanner"
                    Layout.fillWidth: true
                    implicitHeight: bannerRow.implicitHeight + 24
                    radius: 8
                    color: page.tint(page.toneColor(chartModel.tone), 0.08)
                    Rectangle {
                        width: 3
                        height: parent.height
                        radius: 1.5
                        color: page.tint(page.toneColor(chartModel.tone), 0.7)
                    }
                    RowLayout {
                        id: bannerRow
                        anchors.fill: parent
                        anchors.leftMargin: 15
                        anchors.rightMargin: 12
                        spacing: 10
                        AppIcon {
                            Layout.alignment: Qt.AlignTop
                            name: chartModel.tone === "bullish" ? "trending-up"
                                : chartModel.tone === "bearish" ? "trending-down" : "activity"
                            size: 18
                            color: page.toneColor(chartModel.tone)
                        }
                        AppText {
                            objectName: "statusText"
                            Layout.fillWidth: true
                            text: chartModel.summary
                            wrapMode: Text.WordWrap
                            style: AppTextStyle.text13Medium.height(1.35)
                        }
                    }
                }

                GridLayout {
                    objectName: "timeframeRangeBar"
                    Layout.fillWidth: true
                    columns: scroller.width >= 720 ? 2 : 1
                    columnSpacing: 16
                    rowSpacing: 8
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        AppText { text: "TIMEFRAME"; style: AppTextStyle.text10Medium.textTertiary.letterSpacing(1.2) }
                        IndicatorChartSegmentRow {
                            objectName: "timeframeRow"
                            Layout.fillWidth: true
                            options: ["1D", "1W", "1M"]
                            selected: chartModel.timeframe
                            onChosen: (value) => chartModel.timeframe = value
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        AppText { text: "RANGE"; style: AppTextStyle.text10Medium.textTertiary.letterSpacing(1.2) }
                        IndicatorChartSegmentRow {
                            objectName: "rangeRow"
                            Layout.fillWidth: true
                            options: ["1M", "3M", "6M", "1Y", "ALL"]
                            selected: chartModel.range
                            onChosen: (value) => chartModel.range = value
                        }
                    }
                }

                IndicatorChartInteractive {
                    id: chart
                    Layout.fillWidth: true
                    Layout.preferredHeight: DesignMetrics.w(chartModel.subPanel ? 840 : 640)
                    model: chartModel
                }

                Rectangle {
                    objectName: "whyMatchedCard"
                    Layout.fillWidth: true
                    implicitHeight: whyColumn.implicitHeight + 28
                    radius: 12
                    color: AppColors.card
                    border.color: AppColors.border
                    border.width: 1
                    ColumnLayout {
                        id: whyColumn
                        anchors.fill: parent
                        anchors.margins: 14
                        spacing: 8
                        RowLayout {
                            spacing: 8
                            AppIcon { name: "lightbulb"; size: 18; color: "#C98F0A" }
                            AppText {
                                objectName: "whyTitle"
                                Layout.fillWidth: true
                                text: chartModel.whyTitle
                                wrapMode: Text.WordWrap
                                style: AppTextStyle.text14SemiBold
                            }
                        }
                        AppText {
                            objectName: "whyBody"
                            Layout.fillWidth: true
                            text: chartModel.whyBody
                            wrapMode: Text.WordWrap
                            style: AppTextStyle.text13Regular.textSecondary.height(1.45)
                        }
                        RowLayout {
                            objectName: "learnMore"
                            spacing: 4
                            AppText { text: "Learn more"; style: AppTextStyle.text13SemiBold; color: AppColors.brandGreen }
                            AppIcon { name: "arrow-right"; size: 14; color: AppColors.brandGreen }
                            TapHandler { onTapped: page.openGlossary() }
                            HoverHandler { cursorShape: Qt.PointingHandCursor }
                        }
                    }
                }

                Rectangle {
                    objectName: "indicatorLoading"
                    visible: chartModel.indicatorLoading
                    Layout.fillWidth: true
                    implicitHeight: 44
                    radius: 10
                    color: AppColors.card
                    border.color: AppColors.border
                    border.width: 1
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 14
                        spacing: 10
                        ProgressRing {
                            width: 16
                            height: 16
                            strokeWidth: 2
                            color: AppColors.brandGreen
                            visible: chartModel.indicatorLoading
                        }
                        AppText { text: "Loading indicator values..."; style: AppTextStyle.text13Regular.textSecondary }
                    }
                }

                Rectangle {
                    objectName: "indicatorError"
                    visible: chartModel.indicatorError !== ""
                    Layout.fillWidth: true
                    implicitHeight: errorRow.implicitHeight + 20
                    radius: 10
                    color: page.tint(AppColors.loss, 0.08)
                    border.color: page.tint(AppColors.loss, 0.3)
                    border.width: 1
                    RowLayout {
                        id: errorRow
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 8
                        spacing: 8
                        AppIcon { name: "alert-triangle"; size: 16; color: AppColors.loss }
                        AppText {
                            objectName: "indicatorErrorMessage"
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            text: chartModel.indicatorError
                            style: AppTextStyle.text12Medium
                        }
                        Button {
                            objectName: "indicatorRetry"
                            flat: true
                            contentItem: AppText {
                                text: "Try again"
                                style: AppTextStyle.text12SemiBold
                                color: AppColors.brandGreen
                            }
                            onClicked: chartModel.retryIndicator()
                        }
                    }
                }
            }
        }
    }

    IndicatorChartGlossary {
        id: glossary
        objectName: "glossary"
        parent: Overlay.overlay
        title: chartModel.label
        entries: chartModel.glossary
    }
}
