import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Home

// "Select Stock" and its box: the chosen symbol in a green tag and the
// company's name (its symbol when it has none); a tap opens the search.
Column {
    id: picker
    property string symbol
    property string stockName
    signal picked(string symbol, string name)

    spacing: 12
    Component { id: stockSearch; StockSearchSheet {} }
    function pick() {
        stockSearch.createObject(picker).present().then(stock => {
            if (stock)
                picker.picked(stock.symbol, stock.companyName !== "" ? stock.companyName : stock.symbol)
        })
    }

    AppText { text: "Select Stock"; style: AppTextStyle.text14SemiBold.textPrimary }
    ResearchPickBox {
        objectName: "stockBox"
        width: parent.width
        leadingIcon: picker.symbol === "" ? "search" : ""
        chip: picker.symbol
        text: picker.symbol === "" ? "Tap to select stock" : picker.stockName
        placeholder: picker.symbol === ""
        trailingIcon: "chevron-right"
        Accessible.name: picker.symbol === "" ? "Select Stock" : "Stock " + picker.symbol
        onActivated: picker.pick()
    }
}
