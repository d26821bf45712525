import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.BrokerFlow

// The broker share scope and its picture over plain rows, in both themes.
TestCase {
    id: testCase
    name: "BrokerShareScope"
    when: windowShown
    visible: true
    width: 412
    height: 860

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    function brokers(count) {
        const list = [{symbol: "<b>Bold</b> Capital", sector: "58", qty: -1500000, amount: 25000000}]
        for (let i = 1; i < count; ++i)
            list.push({symbol: "Broker House " + i, sector: String(i), qty: 100000 - i * 3000, amount: i === 2 ? 0 : 480000})
        return list
    }

    Component {
        id: scopeComponent
        BrokerShareScope {
            width: 380
            height: 200
            flow: BrokerFlows.Buy
            subject: BrokerFlows.Broker
            context: "NABIL"
            period: "1 Day"
            dataTime: new Date(Date.UTC(2025, 11, 4, 20, 0))
            Rectangle { anchors.fill: parent; color: AppColors.card; BrandedShareButton { objectName: "shareButton" } }
        }
    }
    Component {
        id: cardComponent
        Rectangle {
            property alias card: shareCard
            width: 380
            height: shareCard.implicitHeight
            color: AppColors.background
            BrokerShareCard { id: shareCard; anchors.fill: parent }
        }
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_theScopeDerivesItsKeyTitleAndSummary() {
        const scope = createTemporaryObject(scopeComponent, testCase, {rows: brokers(25)})
        compare(scope.title, "Broker Activity")
        compare(scope.symbol, "NABIL")
        compare(scope.shownRows.length, 10)
        compare(scope.shareTitle, "Top Buyers \u00b7 NABIL")
        const lines = scope.shareText.split("\n")
        compare(lines[0], "Top Buyers \u00b7 NABIL \u00b7 NEPSE")
        compare(lines[1], "1. Broker 58 \u00b7 <b>Bold</b> Capital  15.00 L  Rs 2.50 Cr")
        compare(lines[12], "Data as of Dec 05, 2025", "the Nepal day")
        verify(lines[14].endsWith(scope.link))
        verify(scope.contentKey.startsWith("broker|broker|buy|NABIL|1 Day|"))

        const key = scope.contentKey
        scope.period = "1 Week"
        verify(scope.contentKey !== key, "a new period renders anew")
        scope.period = "1 Day"
        compare(scope.contentKey, key, "the same list, the same picture")
        scope.subject = BrokerFlows.Stock
        compare(scope.title, "Broker Focus")
        compare(scope.shareTitle, "Top Buys \u00b7 NABIL")
        verify(findChild(scope, "shareButton") !== null)
    }

    function test_theCardRendersInBothThemes_data() {
        return [{tag: "light-buy", mode: lightMode, flow: BrokerFlows.Buy, count: 25},
                {tag: "dark-sell", mode: darkMode, flow: BrokerFlows.Sell, count: 25},
                {tag: "dark-holding", mode: darkMode, flow: BrokerFlows.Holding, count: 3},
                {tag: "light-empty", mode: lightMode, flow: BrokerFlows.Buy, count: 0}]
    }

    function test_theCardRendersInBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        const rows = brokers(data.count).slice(0, 10)
        const holder = createTemporaryObject(cardComponent, testCase)
        const card = holder.card
        card.flow = data.flow
        card.subject = BrokerFlows.Broker
        card.title = BrokerFlowKit.shareTitle(data.flow, BrokerFlows.Broker, "NABIL")
        card.rows = data.count === 0 ? [] : rows
        card.dataTime = new Date(Date.UTC(2025, 11, 4, 9, 0))
        compare(findChild(card, "shareCardDate").text, "Data as of Dec 04, 2025")
        compare(findChild(card, "shareCardEmpty").visible, data.count === 0)
        compare(findChild(card, "shareCardChart").visible, data.count > 0)
        compare(findChild(card, "shareBar-" + (Math.min(10, data.count) - 1)) !== null, data.count > 0)
        verify(findChild(card, "shareBar-10") === null, "ten bars at most")
        compare(findChild(card, "shareRank-5") !== null, data.count >= 5)
        verify(findChild(card, "shareRank-6") === null, "five ranked at most")
        if (data.count > 0) {
            const label = findChild(findChild(card, "shareRank-1"), "shareRankLabel")
            compare(label.text, "Broker 58 \u00b7 <b>Bold</b> Capital")
            compare(label.textFormat, Text.PlainText)
            compare(findChild(findChild(card, "shareBar-0"), "shareBarLabel").text, "B58")
            const full = findChild(findChild(card, "shareBar-0"), "shareBarFill")
            const second = findChild(findChild(card, "shareBar-1"), "shareBarFill")
            fuzzyCompare(second.width / full.width, 97000 / 1500000 < 0.04 ? 0.04 : 97000 / 1500000, 0.001,
                         "the largest absolute quantity is the full width")
        }
        waitForRendering(holder)
        verify(kitRenders.save(holder, "BrokerShareCard-" + data.tag))
    }
}
