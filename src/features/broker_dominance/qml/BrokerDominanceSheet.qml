import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Market
import Tessaron.Smc
import Tessaron.BrokerDominance

// One dominance row explained, with the stock's live price and 90 days of
// closes; its items enter one after another. Closes with "open" when the
// user asks for the stock's page.
AppBottomSheet {
    id: sheet
    objectName: "brokerDominanceSheet"

    // A notifier's breakdown(symbol).
    property var words: ({})
    readonly property string symbol: words.symbol || ""
    property real progress: ReducedMotion.enabled ? 1 : 0
    readonly property color tone: words.tone === "gain" ? AppColors.gain
                                  : words.tone === "loss" ? AppColors.loss : AppColors.textSecondary
    readonly property real inner: width - 2 * DesignMetrics.w(16)
    readonly property var closes: candles.value && !candles.value.loading
                                  ? BrokerDominanceWords.closes(candles.value.series) : []
    property int quoteRevision: 0
    readonly property var quote: {
        quoteRevision
        return BrokerDominanceWords.quote(stocks.value ? stocks.value.stocks : null, symbol)
    }

    initialSize: 0.9
    minSize: 0.5
    maxSize: 0.95
    barrierColor: "#8c000000"
    body.spacing: 0
    body.bottomPadding: DesignMetrics.w(24)
    destroyOnClose: true

    StockWatch { id: stocks }
    SmcCandlesWatch { id: candles; symbol: sheet.symbol }
    Connections {
        target: stocks.value ? stocks.value.stocks : null
        function onDataChanged() { sheet.quoteRevision++ }
        function onModelReset() { sheet.quoteRevision++ }
        function onRowsInserted() { sheet.quoteRevision++ }
        function onRowsRemoved() { sheet.quoteRevision++ }
    }

    NumberAnimation {
        id: entrance
        target: sheet
        property: "progress"
        from: 0
        to: 1
        duration: 520
    }
    onOpened: if (!ReducedMotion.enabled) entrance.start()

    Item {
        x: DesignMetrics.w(16)
        width: sheet.inner
        height: Math.max(headerLeft.implicitHeight, priceColumn.implicitHeight) + DesignMetrics.w(12)
        Column {
            id: headerLeft
            width: parent.width - (priceColumn.visible ? priceColumn.width + DesignMetrics.w(12) : 0)
            spacing: DesignMetrics.w(4)
            Row {
                spacing: DesignMetrics.w(8)
                AppText {
                    objectName: "sheetSymbol"
                    text: sheet.symbol
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    style: AppTextStyle.base.size(18).weight(700).textPrimary
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: pill.implicitWidth + DesignMetrics.w(14)
                    height: pill.implicitHeight + DesignMetrics.w(6)
                    radius: height / 2
                    color: AppColors.withOpacityFactor(sheet.tone, 0.14)
                    border.width: 1
                    border.color: AppColors.withOpacityFactor(sheet.tone, 0.40)
                    AppText {
                        id: pill
                        objectName: "sheetSidePill"
                        anchors.centerIn: parent
                        text: sheet.words.sideTitle || ""
                        style: AppTextStyle.base.size(11).weight(600).color(sheet.tone)
                    }
                }
            }
            AppText {
                objectName: "sheetStrength"
                width: parent.width
                text: sheet.words.strengthLine || ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                style: AppTextStyle.base.size(12).textSecondary
            }
        }
        Column {
            id: priceColumn
            objectName: "sheetPrice"
            anchors.right: parent.right
            visible: sheet.quote.ltp !== undefined
            AppText {
                anchors.right: parent.right
                text: visible ? BrokerDominanceWords.price(sheet.quote.ltp) : ""
                style: AppTextStyle.base.size(16).weight(700).textPrimary
            }
            AppText {
                objectName: "sheetChange"
                anchors.right: parent.right
                readonly property double change: sheet.quote.changePercent || 0
                text: visible ? BrokerDominanceWords.signedPct(change) : ""
                style: AppTextStyle.base.size(12).weight(600)
                color: change > 0 ? AppColors.gain : change < 0 ? AppColors.loss : AppColors.textSecondary
            }
        }
    }
    Rectangle { width: sheet.width; height: 1; color: AppColors.border }
    Item { width: 1; height: DesignMetrics.w(14) }

    DominanceStagger {
        x: DesignMetrics.w(16)
        width: sheet.inner
        index: 0
        progress: sheet.progress
        DominancePanel {
            objectName: "sheetSparkline"
            width: sheet.inner
            Row {
                spacing: DesignMetrics.w(6)
                AppIcon { name: "chart-line"; size: DesignMetrics.sp(12); color: AppColors.textTertiary }
                AppText { text: "Last 90 days · daily"; style: AppTextStyle.base.size(11).textTertiary }
            }
            Item {
                width: parent.width
                height: candles.value === null || candles.value.loading ? DesignMetrics.w(64)
                        : sheet.closes.length < 3 ? DesignMetrics.w(48) : DesignMetrics.w(64)
                ProgressRing {
                    anchors.centerIn: parent
                    visible: candles.value === null || candles.value.loading
                    width: 20
                    height: 20
                }
                AppText {
                    objectName: "sparklineMissing"
                    anchors.centerIn: parent
                    visible: candles.value !== null && !candles.value.loading && sheet.closes.length < 3
                    text: "Price chart not available."
                    style: AppTextStyle.base.size(11).textTertiary
                }
                DominanceSparkline {
                    objectName: "sparklineChart"
                    anchors.fill: parent
                    visible: candles.value !== null && !candles.value.loading && sheet.closes.length >= 3
                    closes: visible ? sheet.closes : []
                    tint: sheet.closes.length > 0 && sheet.closes[sheet.closes.length - 1] >= sheet.closes[0]
                          ? AppColors.gain : AppColors.loss
                }
            }
        }
    }
    Item { width: 1; height: DesignMetrics.w(14) }
    BrokerDominanceBreakdown {
        objectName: "sheetBreakdown"
        x: DesignMetrics.w(16)
        width: sheet.inner
        words: sheet.words
        firstReveal: 1
        progress: sheet.progress
    }
    Item { width: 1; height: DesignMetrics.w(16) }
    DominanceStagger {
        x: DesignMetrics.w(16)
        width: sheet.inner
        index: 8
        progress: sheet.progress
        Rectangle {
            objectName: "sheetOpenStock"
            width: sheet.inner
            height: DesignMetrics.w(46)
            radius: DesignMetrics.w(12)
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
            Row {
                anchors.centerIn: parent
                spacing: DesignMetrics.w(8)
                AppIcon { name: "external-link"; size: DesignMetrics.sp(16); color: AppColors.brandGreen; anchors.verticalCenter: parent.verticalCenter }
                AppText {
                    text: "Open " + sheet.symbol + " details"
                    textFormat: Text.PlainText
                    style: AppTextStyle.base.size(14).weight(600).color(AppColors.brandGreen)
                }
            }
            TapHandler { onTapped: sheet.closeWith("open") }
        }
    }
}
