import QtQuick
import Tessaron.Desk
import Tessaron.TradeCalculators

// The fee section of the buy and sell calculators: flat rates on the whole
// amount and one DP fee. A cleared box leaves its fee at the default.
DeskFormSection {
    id: fees
    property var broker: DeskCalc.brokerDefault
    property var sebon: DeskCalc.sebonDefault
    property var dp: DeskCalc.dpDefault

    title: "Fees"
    DeskCalcNumRow { label: "Broker commission"; suffix: "%"; value: fees.broker; changeAction: v => fees.broker = v }
    DeskCalcNumRow { label: "SEBON fee"; suffix: "%"; value: fees.sebon; changeAction: v => fees.sebon = v }
    DeskCalcNumRow { label: "DP fee"; suffix: "Rs"; value: fees.dp; changeAction: v => fees.dp = v }
}
