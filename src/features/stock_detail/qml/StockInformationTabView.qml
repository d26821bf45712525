import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.StockDetail

// "Stock Information": the live quote first, the detail document filling its
// gaps: name and chips, the price chart, today's figures, financial data,
// company information and the ownership structure. Pulling down fetches the
// document again.
Item {
    id: tab
    objectName: "stockInformationTab"

    property bool hasStock: false
    property var stock
    // The chart's period to open at, and each one picked (the desktop page keeps it).
    property string chartTimeframe: ""
    signal timeframeChosen(string timeframe)
    readonly property alias sections: sections

    signal lightImpact()
    signal mediumImpact()
    signal selectionClick()

    function toneColor(tone) {
        return tone > 0 ? AppColors.gain : tone < 0 ? AppColors.loss : AppColors.textSecondary
    }
    function tint(c) { return Qt.rgba(c.r, c.g, c.b, 0.15) }

    StockDocumentWatch { id: documentWatch }
    // No stock names no document: the tab waits for one.
    Binding {
        target: documentWatch
        property: "symbol"
        value: tab.stock ? tab.stock.symbol : ""
        when: tab.hasStock && !!tab.stock && tab.stock.symbol.length > 0
        restoreMode: Binding.RestoreNone
    }
    StockInfoSections {
        id: sections
        stock: tab.stock
        document: documentWatch.value
    }

    ProgressRing {
        objectName: "infoLoading"
        anchors.centerIn: parent
        color: AppColors.brandGreen
        visible: !tab.hasStock
    }

    // Made once there is a stock: its chart names no symbol before.
    Loader {
        anchors.fill: parent
        active: tab.hasStock
        sourceComponent: body
    }

    Component {
        id: body
        AppRefreshIndicator {
            objectName: "infoRefresh"
            // The document loads anew on its own; the spinner waits for the line chart.
            refreshAction: () => {
                if (documentWatch.value)
                    documentWatch.value.refresh()
                return chartCard.chart ? chartCard.chart.refresh() : null
            }
            onMediumImpact: tab.mediumImpact()
            onLightImpact: tab.lightImpact()

            Flickable {
                id: flick
                objectName: "infoBody"
                anchors.fill: parent
                contentHeight: column.height + 32
                boundsBehavior: Flickable.DragOverBounds
                flickableDirection: Flickable.VerticalFlick
                clip: true

                Column {
                    id: column
                    x: 16
                    y: 12
                    width: flick.width - 32
                    spacing: 12

                    Column {
                        width: parent.width
                        spacing: 6
                        AppText {
                            objectName: "infoTitle"
                            width: parent.width
                            text: sections.title
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            style: AppTextStyle.text16Bold
                        }
                        Flow {
                            width: parent.width
                            spacing: 6
                            visible: sections.chips.length > 0
                            Repeater {
                                model: sections.chips
                                StockMetaChip {
                                    required property var modelData
                                    label: modelData.label
                                    kind: modelData.kind
                                }
                            }
                        }
                    }

                    StockInfoChartCard {
                        id: chartCard
                        onSelectionClick: tab.selectionClick()
                        initialTimeframe: tab.chartTimeframe
                        onTimeframeChosen: (timeframe) => tab.timeframeChosen(timeframe)
                        objectName: "infoChartSlot"
                        width: parent.width
                        symbol: tab.stock ? tab.stock.symbol : ""
                        stockChange: tab.stock ? tab.stock.change : undefined
                    }

                    CustomTitleWidget { title: "Today's data"; width: parent.width }
                    Column {
                        objectName: "infoToday"
                        width: parent.width
                        spacing: 4
                        Repeater {
                            model: sections.todayModel
                            KeyValueTile {
                                required property var model
                                width: parent.width
                                label: model.label
                                value: model.value
                                backgroundColor: model.shade === "tint" ? tab.tint(tab.toneColor(model.tone))
                                               : model.shade === "card" ? AppColors.card : AppColors.background
                                valueColor: model.toned ? tab.toneColor(model.tone)
                                          : model.shade === "tint" ? AppColors.textSecondary : AppColors.textPrimary
                            }
                        }
                    }

                    StockInfoRows {
                        objectName: "infoFinancial"
                        width: parent.width
                        title: "Financial Data"
                        rows: sections.financialModel
                    }
                    CompanyInfoSection {
                        objectName: "infoCompany"
                        width: parent.width
                        document: documentWatch.value
                    }

                    StockOwnershipSection {
                        width: parent.width
                        sections: tab.sections
                    }
                }
            }
        }
    }
}
