import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.TrendingStocks

// One trending stock explained: how busy it is, a plain reading, what drives
// it, its totals over the window, its company numbers and the way to its page.
// It shows the stock as it was when tapped; "Open ... details" closes with true.
Item {
    id: sheet

    property var stock: ({})
    property int matched: 0
    property int windowDays: 10
    property var dialog: null
    onDialogChanged: if (dialog)
        dialog.scroller = flick

    signal lightImpact()

    readonly property var heat: TrendingWords.heatOf(stock.score ?? 0)
    readonly property string busier: TrendingWords.busierThan(stock.rank ?? 0, matched)
    readonly property var numbers: TrendingWords.companyNumbers(stock)
    readonly property string subtitle: [stock.companyName ?? "", TrendingWords.shortSector(stock.sector ?? "")]
                                           .filter(t => t !== "").join(" \u00b7 ")

    objectName: "stockSheet"
    width: parent ? parent.width : 360
    implicitHeight: dialog && dialog.sized ? dialog.roomHeight : (Window.height > 0 ? Window.height : 800) * 0.88

    Item {
        id: head
        width: parent.width
        height: headRow.implicitHeight + DesignMetrics.w(20)
        Item {
            id: headRow
            x: DesignMetrics.w(16)
            width: parent.width - 2 * DesignMetrics.w(16)
            implicitHeight: Math.max(44, priceColumn.implicitHeight)
            anchors.verticalCenter: parent.verticalCenter
            TrendingRankBadge { id: badge; objectName: "sheetBadge"; anchors.verticalCenter: parent.verticalCenter; rank: sheet.stock.rank ?? 0; size: 44 }
            Column {
                anchors.left: badge.right
                anchors.leftMargin: DesignMetrics.w(10)
                anchors.right: priceColumn.left
                anchors.rightMargin: DesignMetrics.w(8)
                anchors.verticalCenter: parent.verticalCenter
                AppText { objectName: "sheetSymbol"; text: sheet.stock.symbol ?? ""; textFormat: Text.PlainText; style: AppTextStyle.text18Bold.textPrimary }
                AppText {
                    objectName: "sheetSubtitle"
                    width: parent.width
                    visible: text !== ""
                    text: sheet.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: AppTextStyle.text12Regular.textSecondary
                }
            }
            Column {
                id: priceColumn
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(4)
                AppText { anchors.right: parent.right; text: DeskFormat.amount(sheet.stock.ltp ?? 0); style: AppTextStyle.base.size(15).weight(600).textPrimary }
                TrendingChangePill { anchors.right: parent.right; change: sheet.stock.changePct ?? 0 }
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppColors.divider }
    }

    Flickable {
        id: flick
        objectName: "sheetList"
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentHeight: list.implicitHeight + 2 * DesignMetrics.w(16)

        Column {
            id: list
            x: DesignMetrics.w(16)
            y: DesignMetrics.w(16)
            width: flick.width - 2 * DesignMetrics.w(16)
            spacing: DesignMetrics.w(12)

            Rectangle {
                id: heatPanel
                objectName: "heatPanel"
                width: parent.width
                height: heatColumn.implicitHeight + 2 * DesignMetrics.w(14)
                radius: DesignMetrics.w(16)
                readonly property color tone: sheet.heat.color
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.rgba(heatPanel.tone.r, heatPanel.tone.g, heatPanel.tone.b, 0.16) }
                    GradientStop { position: 1; color: Qt.rgba(heatPanel.tone.r, heatPanel.tone.g, heatPanel.tone.b, 0.03) }
                }
                border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.28)
                Column {
                    id: heatColumn
                    x: DesignMetrics.w(14)
                    y: DesignMetrics.w(14)
                    width: parent.width - 2 * DesignMetrics.w(14)
                    spacing: DesignMetrics.w(10)
                    Item {
                        width: parent.width
                        height: scoreRow.implicitHeight
                        Row {
                            id: scoreRow
                            spacing: DesignMetrics.w(4)
                            ScannerCountUp {
                                id: scoreText
                                objectName: "sheetScore"
                                value: sheet.stock.score ?? 0
                                format: n => Math.round(n).toString()
                                style: AppTextStyle.text28Bold.color(sheet.heat.color)
                            }
                            AppText { anchors.baseline: scoreText.baseline; text: "/ 100"; style: AppTextStyle.text12Medium.textTertiary }
                        }
                        TrendingHeatLabel { anchors.right: parent.right; anchors.bottom: parent.bottom; heat: sheet.heat }
                    }
                    TrendingHeatScale { width: parent.width; score: sheet.stock.score ?? 0; startDelay: 150 }
                    AppText {
                        objectName: "heatCaption"
                        text: "Activity score" + (sheet.busier !== "" ? " \u00b7 " + sheet.busier.toLowerCase() + " of stocks" : "")
                        style: AppTextStyle.text11Medium.textTertiary
                    }
                }
            }

            Rectangle {
                objectName: "readingLine"
                width: parent.width
                height: readingRow.implicitHeight + 2 * DesignMetrics.w(12)
                radius: DesignMetrics.w(14)
                color: Qt.rgba(0, 0x9E / 255, 0x72 / 255, 0.07)
                border.color: Qt.rgba(0, 0x9E / 255, 0x72 / 255, 0.18)
                Row {
                    id: readingRow
                    x: DesignMetrics.w(12)
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 2 * DesignMetrics.w(12)
                    spacing: DesignMetrics.w(10)
                    AppIcon { name: "lightbulb"; size: DesignMetrics.sp(16); color: AppColors.brandGreen }
                    AppText {
                        objectName: "readingText"
                        width: parent.width - DesignMetrics.sp(16) - parent.spacing
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: TrendingWords.reading(sheet.stock.symbol ?? "", sheet.stock.score ?? 0, sheet.stock.changePct ?? 0)
                        style: AppTextStyle.text12Regular.textPrimary.height(1.45)
                    }
                }
            }

            ScannerBlockLabel { text: "WHY IT IS BUSY" }
            ScannerPanel {
                objectName: "driverBreakdown"
                width: parent.width
                Column {
                    id: driverColumn
                    width: parent.width
                    Repeater {
                        model: TrendingWords.driverRows(sheet.stock.components ?? ({}))
                        delegate: TrendingDriverRow {
                            required property var modelData
                            required property int index
                            objectName: "driver_" + modelData.key
                            width: driverColumn.width
                            driver: modelData
                            divided: index > 0
                            startDelay: 200 + 90 * index
                        }
                    }
                }
            }

            ScannerBlockLabel { objectName: "totalsLabel"; text: "OVER " + TrendingWords.phraseFor(sheet.windowDays).toUpperCase() }
            Row {
                id: totals
                width: parent.width
                spacing: DesignMetrics.w(8)
                readonly property real cell: (width - 2 * spacing) / 3
                TrendingSheetTile { width: totals.cell; icon: "banknote"; label: "Money traded"; value: DeskFormat.rupees(sheet.stock.turnover ?? 0) }
                TrendingSheetTile { width: totals.cell; icon: "bar-chart-3"; label: "Shares traded"; value: DeskFormat.compact(sheet.stock.volume ?? 0) }
                TrendingSheetTile { width: totals.cell; icon: "users"; label: "Trades"; value: DeskFormat.compact(sheet.stock.transactions ?? 0) }
            }

            ScannerBlockLabel { objectName: "companyLabel"; visible: sheet.numbers.length > 0; text: "COMPANY NUMBERS" }
            Grid {
                objectName: "companyNumbers"
                visible: sheet.numbers.length > 0
                width: parent.width
                columns: 2
                rowSpacing: 8
                columnSpacing: 8
                Repeater {
                    model: sheet.numbers
                    delegate: TrendingSheetTile {
                        required property var modelData
                        width: (list.width - 8) / 2
                        label: modelData.label
                        value: modelData.value
                        valueColor: modelData.tone === "loss" ? AppColors.loss : AppColors.textPrimary
                    }
                }
            }

            ScannerPrimaryButton {
                objectName: "openDetails"
                width: parent.width
                label: "Open " + (sheet.stock.symbol ?? "") + " details"
                icon: "trending-up"
                onLightImpact: sheet.lightImpact()
                onTapped: if (sheet.dialog) sheet.dialog.closeWith(true)
            }
        }
    }
}
