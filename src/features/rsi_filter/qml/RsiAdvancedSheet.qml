import QtQuick
import QtQuick.Controls.Basic as Basic
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.RsiFilter

// The rarer choices: a custom range, the period, a divergence signal and,
// live, the volume floor and untraded stocks. Each choice is staged in the
// query; "Show results" and "Reset" scan.
RsiSheet {
    id: sheet

    signal selectionClick()
    signal mediumImpact()
    objectName: "rsiAdvancedSheet"

    property var rsi

    extent: 0.88
    lowest: 0.5
    highest: 0.95

    Flickable {
        anchors.fill: parent
        visible: sheet.rsi && sheet.rsi.hasDiscovery
        contentHeight: column.implicitHeight + DesignMetrics.w(16)
        clip: true
        Column {
            id: column
            x: DesignMetrics.w(18)
            width: parent.width - 2 * x
            spacing: DesignMetrics.w(16)

            Row {
                spacing: DesignMetrics.w(8)
                AppIcon { name: "sliders-horizontal"; size: DesignMetrics.sp(16); color: AppColors.brandGreen }
                AppText { text: "Advanced"; style: AppTextStyle.text16Bold.textPrimary }
            }
            Rectangle { objectName: "rsiAdvancedDivider"; width: parent.width; height: 1; color: AppColors.divider }

            ScannerPanel {
                objectName: "rsiCustomRange"
                width: parent.width
                Column {
                    width: parent.width
                    spacing: DesignMetrics.w(8)
                    Item {
                        width: parent.width
                        height: DesignMetrics.w(36)
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            AppText { text: "Custom Range"; style: AppTextStyle.text14SemiBold.textPrimary }
                            AppText {
                                objectName: "rsiRangeSubtitle"
                                text: sheet.rsi.useCustomRange
                                      ? "RSI " + sheet.rsi.min.toFixed(0) + "-" + sheet.rsi.max.toFixed(0) : "Optional"
                                style: AppTextStyle.text12Regular.textSecondary
                            }
                        }
                        ScannerSwitch {
                            objectName: "rsiRangeSwitch"
                            Accessible.name: "Custom Range"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            checked: sheet.rsi.useCustomRange
                            onToggled: on => {
                                sheet.selectionClick()
                                sheet.rsi.setCustomRangeEnabled(on)
                            }
                        }
                    }
                    Basic.RangeSlider {
                        objectName: "rsiRangeSlider"
                        width: parent.width
                        visible: sheet.rsi.useCustomRange
                        from: 0
                        to: 100
                        stepSize: 1
                        snapMode: Basic.RangeSlider.SnapAlways
                        first.value: sheet.rsi.min
                        second.value: sheet.rsi.max
                        first.onMoved: sheet.rsi.setRange(first.value, second.value)
                        second.onMoved: sheet.rsi.setRange(first.value, second.value)
                    }
                }
            }

            AppText { text: "RSI PERIOD"; style: AppTextStyle.text10Bold.textTertiary }
            Grid {
                id: periodGrid
                objectName: "rsiPeriods"
                width: parent.width
                columns: 2
                columnSpacing: DesignMetrics.w(10)
                rowSpacing: DesignMetrics.w(10)
                Repeater {
                    model: sheet.rsi.periods
                    RsiChoiceTile {
                        required property var modelData
                        width: (periodGrid.width - periodGrid.columnSpacing) / 2
                        title: "RSI " + modelData
                        subtitle: RsiKit.periodSubtitle(modelData)
                        selected: sheet.rsi.period === modelData
                        onTapped: {
                            sheet.selectionClick()
                            sheet.rsi.setPeriod(modelData)
                        }
                    }
                }
            }

            Column {
                objectName: "rsiDivergenceSection"
                width: parent.width
                spacing: DesignMetrics.w(10)
                visible: sheet.rsi.divergences.length > 0
                AppText { text: "DIVERGENCE SIGNAL"; style: AppTextStyle.text10Bold.textTertiary }
                Repeater {
                    model: sheet.rsi.divergences
                    Rectangle {
                        id: card
                        required property var modelData
                        readonly property bool selected: sheet.rsi.divergenceKey === modelData.key
                        readonly property color tone: modelData.bullish ? AppColors.gain : AppColors.loss
                        objectName: "rsiDivergence_" + modelData.key
                        width: parent.width
                        height: DesignMetrics.w(60)
                        radius: DesignMetrics.w(12)
                        color: selected ? Qt.alpha(tone, 0.1) : AppColors.surface
                        border.color: selected ? Qt.alpha(tone, 0.7) : AppColors.border
                        border.width: selected ? 1.4 : 1
                        Behavior on color { ColorAnimation { duration: 200 } }
                        RsiIconBox {
                            id: divIcon
                            x: DesignMetrics.w(12)
                            anchors.verticalCenter: parent.verticalCenter
                            icon: card.modelData.bullish ? "trending-up" : "trending-down"
                            tone: card.tone
                        }
                        Column {
                            anchors.left: divIcon.right
                            anchors.leftMargin: DesignMetrics.w(10)
                            anchors.right: dot.left
                            anchors.rightMargin: DesignMetrics.w(8)
                            anchors.verticalCenter: parent.verticalCenter
                            Row {
                                width: parent.width
                                spacing: DesignMetrics.w(6)
                                AppText {
                                    width: Math.min(implicitWidth, parent.width - (countPill.visible ? countPill.width + parent.spacing : 0))
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    text: card.modelData.label
                                    style: AppTextStyle.text13SemiBold.textPrimary
                                }
                                Rectangle {
                                    id: countPill
                                    objectName: "rsiDivergenceCount"
                                    visible: card.modelData.count !== null
                                    width: countText.implicitWidth + DesignMetrics.w(10)
                                    height: DesignMetrics.w(16)
                                    radius: height / 2
                                    color: Qt.alpha(card.tone, 0.15)
                                    AppText { id: countText; anchors.centerIn: parent; text: card.modelData.count + " now"
                                              style: AppTextStyle.text10Bold.color(card.tone) }
                                }
                            }
                            AppText { width: parent.width; elide: Text.ElideRight; text: card.modelData.signal
                                      style: AppTextStyle.text11Regular.textSecondary }
                        }
                        RsiRadioDot {
                            id: dot
                            anchors.right: parent.right
                            anchors.rightMargin: DesignMetrics.w(12)
                            anchors.verticalCenter: parent.verticalCenter
                            selected: card.selected
                            tone: card.tone
                        }
                        MouseArea { anchors.fill: parent
                                    onClicked: {
                                        sheet.selectionClick()
                                        sheet.rsi.setDivergence(card.selected ? null : card.modelData.key)
                                    } }
                    }
                }
                AppText {
                    objectName: "rsiClearDivergence"
                    visible: sheet.rsi.divergenceKey !== null
                    text: "Clear divergence filter"
                    style: AppTextStyle.text12SemiBold.color(AppColors.brandGreen)
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            sheet.selectionClick()
                            sheet.rsi.setDivergence(null)
                        }
                    }
                }
            }

            Column {
                objectName: "rsiLiquidity"
                width: parent.width
                spacing: DesignMetrics.w(10)
                visible: sheet.rsi.isLive
                AppText { text: "MINIMUM VOLUME"; style: AppTextStyle.text10Bold.textTertiary }
                Row {
                    id: presets
                    width: parent.width
                    spacing: DesignMetrics.w(8)
                    Repeater {
                        model: [null, 1000, 10000, 50000]
                        RsiChoiceTile {
                            required property var modelData
                            objectName: "rsiVolume_" + RsiKit.volumePresetLabel(modelData)
                            width: (presets.width - 3 * presets.spacing) / 4
                            title: RsiKit.volumePresetLabel(modelData)
                            selected: sheet.rsi.minVolume === modelData
                            onTapped: {
                                sheet.selectionClick()
                                sheet.rsi.setMinVolume(modelData)
                            }
                        }
                    }
                }
                Item {
                    width: parent.width
                    height: DesignMetrics.w(30)
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: "Include stocks with no trades today"
                              style: AppTextStyle.text13Regular.textPrimary }
                    ScannerSwitch {
                        objectName: "rsiStaleSwitch"
                        Accessible.name: "Include stocks with no trades today"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        checked: sheet.rsi.includeStale
                        onToggled: on => {
                            sheet.selectionClick()
                            sheet.rsi.setIncludeStale(on)
                        }
                    }
                }
            }
        }
    }

    footer: ScannerSheetActionBar {
        objectName: "rsiAdvancedActions"
        width: sheet.width
        onSelectionClick: sheet.selectionClick()
        onMediumImpact: sheet.mediumImpact()
        onApply: {
            sheet.rsi.scanVisibly()
            sheet.close()
        }
        onReset: {
            sheet.rsi.resetFilters()
            sheet.rsi.scanVisibly()
            sheet.close()
        }
    }
}
