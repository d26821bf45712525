import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.TrendingStocks

// One trending stock: its place in the list, identity and price; its flames,
// heat and how many it beats; why it is busy and the fact of the sort.
ScannerPressable {
    id: tile

    property var stock: ({})
    property string sort: "score"
    property int position: 0
    property int matched: 0

    readonly property var heat: TrendingWords.heatOf(stock.score ?? 0)
    readonly property var driver: TrendingWords.driverOf(stock.components ?? ({}))
    readonly property string busier: TrendingWords.busierThan(stock.rank ?? 0, matched)
    readonly property string secondLine: (stock.companyName ?? "") !== "" ? stock.companyName
                                        : (stock.sector ?? "") !== "" ? stock.sector : "-"

    pressedScale: 0.975
    implicitHeight: card.implicitHeight

    Rectangle {
        id: card
        width: tile.width
        implicitHeight: body.implicitHeight + 2 * DesignMetrics.w(14)
        radius: DesignMetrics.w(16)
        color: AppColors.card
        border.color: AppColors.border

        Column {
            id: body
            x: DesignMetrics.w(14)
            y: DesignMetrics.w(14)
            width: parent.width - 2 * DesignMetrics.w(14)
            spacing: DesignMetrics.w(10)

            Item {
                width: parent.width
                height: Math.max(40, priceColumn.implicitHeight)
                TrendingRankBadge {
                    id: badge
                    objectName: "tileBadge"
                    anchors.verticalCenter: parent.verticalCenter
                    rank: tile.position + 1
                    size: 40
                }
                Column {
                    anchors.left: badge.right
                    anchors.leftMargin: DesignMetrics.w(10)
                    anchors.right: priceColumn.left
                    anchors.rightMargin: DesignMetrics.w(8)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(2)
                    Row {
                        width: parent.width
                        spacing: DesignMetrics.w(6)
                        AppText {
                            objectName: "tileSymbol"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, parent.width - (sectorBadge.visible ? sectorBadge.width + parent.spacing : 0))
                            text: tile.stock.symbol ?? ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            style: AppTextStyle.base.size(15).weight(600).textPrimary
                        }
                        TrendingSectorBadge {
                            id: sectorBadge
                            objectName: "tileSector"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: (tile.stock.sector ?? "") !== ""
                            sector: tile.stock.sector ?? ""
                            maxWidth: parent.width * 0.5
                        }
                    }
                    AppText {
                        objectName: "tileName"
                        width: parent.width
                        text: tile.secondLine
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                }
                Column {
                    id: priceColumn
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(4)
                    AppText {
                        objectName: "tilePrice"
                        anchors.right: parent.right
                        text: DeskFormat.amount(tile.stock.ltp ?? 0)
                        style: AppTextStyle.text14Bold.textPrimary
                    }
                    TrendingChangePill {
                        anchors.right: parent.right
                        change: tile.stock.changePct ?? 0
                    }
                }
            }
            Item {
                width: parent.width
                height: Math.max(flames.implicitHeight, heatText.implicitHeight)
                TrendingFlameMeter {
                    id: flames
                    objectName: "tileFlames"
                    anchors.verticalCenter: parent.verticalCenter
                    score: tile.stock.score ?? 0
                    size: 19
                    delay: 120 + 45 * Math.max(0, Math.min(8, tile.position))
                }
                AppText {
                    id: heatText
                    objectName: "tileHeat"
                    anchors.left: flames.right
                    anchors.leftMargin: DesignMetrics.w(8)
                    anchors.verticalCenter: parent.verticalCenter
                    text: tile.heat.label
                    style: AppTextStyle.text12SemiBold.color(tile.heat.color)
                }
                AppText {
                    objectName: "tileBusier"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: tile.busier !== ""
                    text: tile.busier
                    style: AppTextStyle.text11Medium.textTertiary
                }
            }
            Row {
                width: parent.width
                spacing: DesignMetrics.w(6)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: tile.driver.icon
                    size: DesignMetrics.sp(14)
                    color: tile.driver.color
                }
                AppText {
                    id: reasonText
                    objectName: "tileReason"
                    anchors.verticalCenter: parent.verticalCenter
                    text: tile.driver.reason
                    style: AppTextStyle.text12Medium.color(tile.driver.color)
                }
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - reasonText.width - chevron.width - DesignMetrics.sp(14) - 3 * parent.spacing
                    height: factText.implicitHeight
                    clip: true
                    AppText {
                        id: factText
                        objectName: "tileFact"
                        width: parent.width
                        text: "  \u00b7  " + TrendingWords.sortFact(tile.sort, tile.stock.turnover ?? 0, tile.stock.volume ?? 0,
                                                                     tile.stock.transactions ?? 0)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: AppTextStyle.text12Regular.textTertiary
                        Behavior on text {
                            SequentialAnimation {
                                NumberAnimation { target: factText; property: "opacity"; to: 0; duration: (ReducedMotion.enabled ? 0 : 100) }
                                PropertyAction {}
                                NumberAnimation { target: factText; property: "opacity"; to: 1; duration: (ReducedMotion.enabled ? 0 : 100) }
                            }
                        }
                    }
                }
                AppIcon {
                    id: chevron
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron-right"
                    size: DesignMetrics.sp(16)
                    color: AppColors.textTertiary
                }
            }
        }
    }
}
