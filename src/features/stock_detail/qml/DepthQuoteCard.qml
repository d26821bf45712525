import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.StockDetail

// The depth tab's quote summary: symbol and name, then change, LTP and
// previous close over open, high and low.
Rectangle {
    id: card
    objectName: "depthQuoteCard"

    property var stock: null
    readonly property bool hasStock: stock !== null && stock !== undefined
    readonly property string name: !hasStock ? "" : stock.securityName !== "" ? stock.securityName : stock.companyName

    implicitHeight: column.height + 2 * DesignMetrics.w(12)
    radius: DesignMetrics.w(10)
    color: Qt.rgba(0, 0x9E / 255, 0x72 / 255, 0.15)
    border.width: 1
    border.color: AppColors.border

    component Figure: Column {
        property string label
        property string value
        width: (column.width - 2 * DesignMetrics.w(8)) / 3
        spacing: DesignMetrics.w(2)
        AppText {
            objectName: "label"
            width: parent.width
            text: parent.label
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            style: AppTextStyle.text12Medium.textSecondary
        }
        AppText {
            objectName: "value"
            width: parent.width
            text: parent.value
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            style: AppTextStyle.text12SemiBold.textSecondary
        }
    }

    Column {
        id: column
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        width: card.width - 2 * x
        spacing: DesignMetrics.w(8)

        AppText {
            objectName: "depthTitle"
            width: parent.width
            text: card.hasStock ? card.stock.symbol + " - " + card.name : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            style: AppTextStyle.text14SemiBold
        }
        Rectangle { width: parent.width; height: 1; color: AppColors.divider }
        Row {
            spacing: DesignMetrics.w(8)
            Figure {
                objectName: "changeFigure"
                label: card.hasStock ? DepthFormat.signedPrice(card.stock.change) : ""
                value: card.hasStock ? DepthFormat.signedPercent(card.stock.changePercent) : ""
            }
            Figure { objectName: "ltpFigure"; label: "LTP"; value: card.hasStock ? DepthFormat.price(card.stock.ltp) : "" }
            Figure {
                objectName: "previousCloseFigure"
                label: "Pr. Close"
                value: card.hasStock ? DepthFormat.price(card.stock.previousClose) : ""
            }
        }
        Rectangle { width: parent.width; height: 1; color: AppColors.divider }
        Row {
            spacing: DesignMetrics.w(8)
            Figure { objectName: "openFigure"; label: "Open"; value: card.hasStock ? DepthFormat.price(card.stock.openPrice) : "" }
            Figure { objectName: "highFigure"; label: "High"; value: card.hasStock ? DepthFormat.price(card.stock.highPrice) : "" }
            Figure { objectName: "lowFigure"; label: "Low"; value: card.hasStock ? DepthFormat.price(card.stock.lowPrice) : "" }
        }
        Rectangle { width: parent.width; height: 1; color: AppColors.divider }
    }
}
