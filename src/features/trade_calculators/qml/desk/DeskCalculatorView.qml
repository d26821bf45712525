import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.TradeCalculators

// The desktop body of "/calculator": six calculators chosen in the side
// pane, all kept alive so each keeps its inputs while another shows. Every
// edit works the result out again; nothing is fetched or stored.
DeskToolLayout {
    id: view
    objectName: "deskCalculatorView"

    property string chosen: "buy"
    readonly property var calcs: [
        { value: "buy", label: "Buy", icon: "shopping-cart" },
        { value: "sell", label: "Sell", icon: "banknote" },
        { value: "adjustment", label: "Adjustment", icon: "gift" },
        { value: "sip", label: "SIP", icon: "piggy-bank" },
        { value: "graham", label: "Graham", icon: "scale" },
        { value: "averaging", label: "Averaging", icon: "sigma" }
    ]

    title: "Calculator"
    icon: DeskToolIcon { icon: "calculator" }
    side: [
        DeskPaneSection {
            title: "Calculators"
            DeskOptionList {
                objectName: "deskCalcList"
                width: parent.width
                options: view.calcs
                selected: view.chosen
                changeAction: v => view.chosen = v
            }
        }
    ]
    body: Item {
        StackLayout {
            objectName: "deskCalcStack"
            x: 24
            y: 20
            width: parent.width - 48
            height: parent.height - 40
            currentIndex: view.calcs.findIndex(c => c.value === view.chosen)

            DeskBuyCalc { }
            DeskSellCalc { }
            DeskAdjustmentCalc { }
            DeskSipCalc { }
            DeskGrahamCalc { }
            DeskAveragingCalc { }
        }
    }
}
