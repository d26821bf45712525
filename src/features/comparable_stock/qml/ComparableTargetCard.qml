import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ComparableStock

// The picked stock on a dark diagonal gradient: symbol, sector, price and
// five figures.
Rectangle {
    id: card
    objectName: "comparableTargetCard"

    property var target: null

    implicitHeight: column.implicitHeight + DesignMetrics.w(32)
    radius: DesignMetrics.w(18)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#0F172A" }
        GradientStop { position: 1; color: "#14532D" }
    }

    Column {
        id: column
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(16)
        width: card.width - 2 * DesignMetrics.w(16)
        spacing: DesignMetrics.w(12)
        Item {
            width: parent.width
            height: Math.max(names.implicitHeight, price.implicitHeight)
            Column {
                id: names
                width: parent.width - price.implicitWidth - DesignMetrics.w(12)
                AppText {
                    objectName: "comparableTargetSymbol"
                    text: card.target ? card.target.symbol : ""
                    style: AppTextStyle.text20Bold.color("white")
                }
                AppText {
                    visible: text.length > 0
                    width: parent.width
                    elide: Text.ElideRight
                    text: card.target ? card.target.sector.toUpperCase() : ""
                    style: AppTextStyle.text10Medium.color(Qt.rgba(1, 1, 1, 0.6)).letterSpacing(0.8)
                }
            }
            AppText {
                id: price
                anchors.right: parent.right
                text: ComparableKit.rupees(card.target ? card.target.ltp : 0)
                style: AppTextStyle.text18Bold.color("white")
            }
        }
        Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.12) }
        Row {
            width: parent.width
            Repeater {
                model: card.target ? [
                    { label: "PE", value: ComparableKit.numOrDash(card.target.pe) },
                    { label: "EPS", value: ComparableKit.numOrDash(card.target.eps) },
                    { label: "P/B", value: ComparableKit.numOrDash(card.target.pb) },
                    { label: "BV", value: ComparableKit.numOrDash(card.target.bv) },
                    { label: "Cap", value: ComparableKit.cap(card.target.mcap) }
                ] : []
                delegate: Column {
                    required property var modelData
                    width: column.width / 5
                    spacing: DesignMetrics.w(3)
                    AppText {
                        text: modelData.label.toUpperCase()
                        style: AppTextStyle.text10Medium.size(9).color(Qt.rgba(1, 1, 1, 0.55)).letterSpacing(0.8)
                    }
                    AppText {
                        objectName: "comparableHeroStat"
                        width: parent.width - DesignMetrics.w(4)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        text: modelData.value
                        style: AppTextStyle.text14Bold.color("white")
                    }
                }
            }
        }
    }
}
