import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// The desk form's stock control: the chosen stock's badge, symbol, name and,
// with a price, the price and its change; else the placeholder (in the loss
// colour when a stock is required). A click anywhere runs tapAction (callers
// open DeskStockPickers.showDeskStockPicker).
//   DeskStockField { symbol: s; name: n; price: ltp; changePercent: ch; tapAction: () => pick() }
DeskHover {
    id: field
    objectName: "deskStockField"

    property string symbol
    property string name
    property real price: 0
    property real changePercent: 0
    property string placeholder: "Pick a stock"
    property bool hasError: false

    readonly property bool chosen: symbol !== ""
    implicitHeight: 44
    radius: 7
    color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.04) : Qt.alpha(DeskPalette.text, 0.03)
    hoverColor: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.alpha(DeskPalette.text, 0.06)
    tooltip: chosen ? "Change stock" : ""

    Rectangle {
        anchors.fill: parent
        radius: field.radius
        color: "transparent"
        visible: field.hasError
        border.color: DeskPalette.loss
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 10
        spacing: 10
        DeskSymbolBadge { visible: field.chosen; symbol: field.symbol; size: 28 }
        AppIcon { visible: !field.chosen; name: "search"; size: 15; color: field.hasError ? DeskPalette.loss : DeskPalette.textMuted }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            AppText {
                objectName: "deskStockSymbol"
                visible: field.chosen
                Layout.fillWidth: true
                text: field.symbol
                textFormat: Text.PlainText
                elide: Text.ElideRight
                style: DeskText.title.size(13)
            }
            AppText {
                visible: field.chosen && field.name !== ""
                Layout.fillWidth: true
                text: field.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                style: DeskText.caption
            }
            AppText {
                visible: !field.chosen
                Layout.fillWidth: true
                text: field.placeholder
                textFormat: Text.PlainText
                style: DeskText.body.color(field.hasError ? DeskPalette.loss : DeskPalette.textMuted)
            }
        }
        AppText { visible: field.chosen && field.price > 0; text: DeskFormat.price(field.price); style: DeskText.number }
        DeskChangePill { visible: field.chosen && field.price > 0; value: field.changePercent; compact: true }
        AppIcon { name: "chevrons-up-down"; size: 14; color: DeskPalette.textMuted }
    }
}
