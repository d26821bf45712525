import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Discovery
import Tessaron.TrendingStocks

// Why a stock is active: its score and heat, the four components with the
// main driver, the window's traded figures and the company's fundamentals.
Column {
    id: why
    objectName: "trendingWhy"

    property var stock: null
    property int window: 10
    property int matched: 0

    readonly property real score: stock ? stock.score : 0
    readonly property var heat: TrendingWords.heatOf(score)
    readonly property var drivers: stock ? TrendingWords.driverRows(stock.components) : []
    readonly property var fundamentals: {
        if (!stock)
            return []
        const out = []
        const present = v => v !== null && v !== undefined && !isNaN(v)
        if (present(stock.marketCap))
            out.push({ label: "Market cap", value: DeskFormat.rupees(stock.marketCap) })
        if (present(stock.profit))
            out.push({ label: "Net profit", value: DeskFormat.rupees(stock.profit),
                       color: stock.profit < 0 ? DeskPalette.loss : undefined })
        if (present(stock.eps))
            out.push({ label: "EPS", value: DeskFormat.price(stock.eps), color: stock.eps < 0 ? DeskPalette.loss : undefined })
        if (present(stock.pe))
            out.push({ label: "P/E", value: stock.pe > 0 ? stock.pe.toFixed(1) : "-" })
        if (present(stock.pb))
            out.push({ label: "P/B", value: stock.pb.toFixed(2) })
        if (present(stock.paidUpCapital))
            out.push({ label: "Paid-up capital", value: DeskFormat.rupees(stock.paidUpCapital) })
        return out
    }

    spacing: 0

    Rectangle {
        objectName: "trendingScoreCard"
        width: parent.width
        height: card.implicitHeight + 28
        radius: 10
        readonly property color tint: why.heat.color
        color: Qt.rgba(tint.r, tint.g, tint.b, DeskPalette.isDark ? 0.10 : 0.08)
        Column {
            id: card
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 0
            Item {
                width: parent.width
                height: scoreText.implicitHeight
                Row {
                    spacing: 4
                    AppText {
                        textFormat: Text.PlainText
                        id: scoreText
                        objectName: "trendingScore"
                        text: Math.round(why.score)
                        style: DeskText.numberHero
                    }
                    AppText {
                        textFormat: Text.PlainText
                        anchors.baseline: scoreText.baseline
                        text: "/ 100"
                        style: DeskText.caption
                    }
                }
                DiscoTag {
                    objectName: "trendingHeatTag"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    label: why.heat.label
                    tint: why.heat.color
                    icon: why.heat.icon
                }
            }
            Item { width: 1; height: 12 }
            TrendingHeatTrack { width: parent.width; score: why.score }
            Item { width: 1; height: 10; visible: why.matched > 0 }
            AppText {
                textFormat: Text.PlainText
                objectName: "trendingRankLine"
                visible: why.matched > 0
                text: "Rank " + (why.stock ? why.stock.rank : 0) + " of " + why.matched
                style: DeskText.numberSmall
            }
        }
    }
    DiscoBlock {
        width: parent.width
        title: "Breakdown"
        DiscoGroup {
            width: parent.width
            inner: 12
            Repeater {
                model: why.drivers
                delegate: TrendingDeskDriverRow {
                    required property var modelData
                    width: parent ? parent.width : 0
                    driver: modelData
                }
            }
        }
    }
    DiscoBlock {
        objectName: "trendingWindowBlock"
        width: parent.width
        title: TrendingDesk.periodTitle(why.window)
        DiscoFacts {
            width: parent.width
            facts: why.stock ? [
                { label: "Turnover", value: DeskFormat.rupees(why.stock.turnover) },
                { label: "Vol", value: DeskFormat.compact(why.stock.volume) },
                { label: "Trades", value: DeskFormat.whole(why.stock.transactions) }
            ] : []
        }
    }
    DiscoBlock {
        objectName: "trendingFundamentals"
        width: parent.width
        visible: why.fundamentals.length > 0
        title: "Fundamentals"
        DiscoFacts { width: parent.width; facts: why.fundamentals }
    }
}
