import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.TradeCalculators

// The average price of several buys; a half-filled buy does not count. The
// list never empties, and each row keeps its boxes when one above it goes.
DeskFormLayout {
    id: calc
    objectName: "deskAveragingCalc"
    property int nextId: 2
    property var buys: [{ id: 0, units: null, price: null }, { id: 1, units: null, price: null }]
    readonly property var sheet: DeskCalc.average(buys)

    function edit(id, key, value) {
        calc.buys = calc.buys.map(b => b.id === id ? Object.assign({}, b, { [key]: value }) : b)
    }
    function add() {
        calc.buys = calc.buys.concat([{ id: calc.nextId, units: null, price: null }])
        calc.nextId += 1
    }
    function remove(id) {
        if (calc.buys.length > 1)
            calc.buys = calc.buys.filter(b => b.id !== id)
    }

    breakpoint: 820
    formWidth: 440
    form: [
        DeskFormSection {
            title: "Buys"
            trailing: Row {
                spacing: 0
                AppText { width: 128; horizontalAlignment: Text.AlignRight; text: "Units"; style: DeskText.overline }
                Item { width: 8; height: 1 }
                AppText { width: 128; horizontalAlignment: Text.AlignRight; text: "Price"; style: DeskText.overline }
                Item { width: 28 + 8 + 14; height: 1 }
            }
            Repeater {
                model: calc.buys.map(b => b.id)
                DeskToolFormRow {
                    id: buyRow
                    required property int modelData
                    required property int index
                    readonly property var buy: calc.buys.find(b => b.id === modelData) ?? null
                    label: "Buy " + (index + 1)
                    Row {
                        spacing: 8
                        DeskToolFormField {
                            objectName: "deskAvgUnits"
                            width: 128
                            value: buyRow.buy ? buyRow.buy.units : null
                            changeAction: v => calc.edit(buyRow.modelData, "units", v)
                            Accessible.name: buyRow.label + " units"
                        }
                        DeskToolFormField {
                            objectName: "deskAvgPrice"
                            width: 128
                            decimal: true
                            suffix: "Rs"
                            value: buyRow.buy ? buyRow.buy.price : null
                            changeAction: v => calc.edit(buyRow.modelData, "price", v)
                            Accessible.name: buyRow.label + " price"
                        }
                        DeskIconButton {
                            objectName: "deskAvgRemove"
                            anchors.verticalCenter: parent.verticalCenter
                            icon: "trash-2"
                            tooltip: "Remove"
                            boxSize: 28
                            iconSize: 15
                            color: calc.buys.length >= 2 ? DeskPalette.textSecondary : DeskPalette.textMuted
                            pressAction: calc.buys.length >= 2 ? () => calc.remove(buyRow.modelData) : null
                        }
                    }
                }
            }
            DeskHover {
                objectName: "deskAvgAdd"
                height: 42
                tapAction: () => calc.add()
                Accessible.role: Accessible.Button
                Accessible.name: "Add buy"
                Row {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    AppIcon { name: "plus"; size: 15; color: DeskControls.brandText; anchors.verticalCenter: parent.verticalCenter }
                    AppText { text: "Add buy"; style: DeskText.body.weight(600).color(DeskControls.brandText) }
                }
            }
        }
    ]
    results: DeskSummary {
        objectName: "deskAveragingSummary"
        title: "Average price"
        ready: calc.sheet.ready
        hero: calc.sheet.hero
        subtitle: calc.sheet.subtitle
        lines: calc.sheet.lines
    }
}
