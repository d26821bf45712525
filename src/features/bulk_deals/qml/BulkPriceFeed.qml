import QtQuick
import Tessaron.Market

// Hands today's last traded price of every listed stock to a bulk day
// notifier, again whenever the stock list changes.
Item {
    id: feed

    property var notifier: null

    function push() {
        const stocks = stockWatch.value ? stockWatch.value.stocks : null
        if (!notifier || !stocks)
            return
        const prices = {}
        for (let i = 0; i < stocks.count; ++i) {
            const s = stocks.get(i)
            prices[s.symbol] = s.ltp
        }
        notifier.setPrices(prices)
    }

    StockWatch { id: stockWatch }
    onNotifierChanged: push()
    Connections {
        target: stockWatch.value ? stockWatch.value.stocks : null
        function onCountChanged() { Qt.callLater(feed.push) }
        function onDataChanged() { Qt.callLater(feed.push) }
        function onModelReset() { Qt.callLater(feed.push) }
    }
}
