import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.TradeCalculators

// A monthly investment plan: what it grows to, its chart and its months.
// Plans are worked out for up to 50 years, as on the phone.
DeskFormLayout {
    id: calc
    objectName: "deskSipCalc"
    property var monthly: null
    property var yearly: null
    property var years: null
    readonly property var sheet: DeskCalc.sip(monthly, yearly, years)

    form: [
        DeskFormSection {
            title: "SIP"
            DeskCalcNumRow { label: "Monthly amount"; suffix: "Rs"; changeAction: v => calc.monthly = v }
            DeskCalcNumRow { label: "Return per year"; suffix: "%"; changeAction: v => calc.yearly = v }
            DeskCalcNumRow { label: "Years"; suffix: "yrs"; changeAction: v => calc.years = v }
        },
        DeskCalcMessage { text: calc.sheet.message }
    ]
    results: Column {
        spacing: 20
        DeskSummary {
            objectName: "deskSipSummary"
            width: parent.width
            title: "Expected value"
            ready: calc.sheet.ready
            hero: calc.sheet.hero
            subtitle: calc.sheet.subtitle
            lines: calc.sheet.lines
            footer: Column {
                width: parent ? parent.width : 0
                spacing: 8
                DeskSipChart {
                    objectName: "deskSipChart"
                    width: parent.width
                    height: 180
                    plan: calc.sheet.ready ? calc.sheet.chart : null
                }
                Row {
                    spacing: 16
                    DeskSipLegend { color: DeskPalette.brandGreen; label: "Value" }
                    DeskSipLegend { color: DeskPalette.textMuted; label: "Invested" }
                }
            }
        }
        DeskPanel {
            visible: calc.sheet.ready
            width: parent.width
            title: "Month by month"
            padding: 0
            DeskTable {
                objectName: "deskSipMonths"
                width: parent ? parent.width : 0
                height: 320
                implicitHeight: 320
                rowHeight: 34
                horizontalPadding: 8
                initialSortColumn: 0
                model: DeskSipMonths { inputs: [calc.monthly, calc.yearly, calc.years] }
                columns: [
                    DeskColumn {
                        label: "Month"; flex: 1; sortKey: row => row.month
                        cell: Component { AppText { required property var row; text: row.month; style: DeskText.numberSmall } }
                    },
                    DeskColumn {
                        label: "Invested"; flex: 2; numeric: true
                        cell: Component { AppText { required property var row; text: row.invested; style: DeskText.numberSmall } }
                    },
                    DeskColumn {
                        label: "Return"; flex: 2; numeric: true
                        cell: Component { AppText { required property var row; text: row.earned; style: DeskText.numberSmall.color(DeskPalette.gain) } }
                    },
                    DeskColumn {
                        label: "Balance"; flex: 2; numeric: true
                        cell: Component { AppText { required property var row; text: row.balance; style: DeskText.number } }
                    }
                ]
            }
        }
    }
}
