import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.FundamentalScanner

// One ranked company: its rank, symbol, short sector and name, then the
// price and the first three numbers on the cards.
ScannerPanel {
    id: tile

    required property string symbol
    required property string companyName
    required property string sector
    required property var rank
    required property var ltp
    required property var eps
    required property var pe
    required property var pb
    required property var bvps
    required property var mcap
    required property var netProfitAnnual
    required property var listedShares
    required property var floatedShares
    property var visibleMetrics: []

    readonly property var shownMetrics: visibleMetrics.slice(0, 3)

    signal tapped()
    signal info()

    function valueOf(key) {
        const v = tile[key]
        return v === undefined ? null : v
    }
    function toneOf(key) {
        const v = valueOf(key)
        if (v === null)
            return AppColors.textPrimary
        if (key === "eps" || key === "netProfitAnnual")
            return v >= 0 ? AppColors.brandGreen : AppColors.loss
        return key === "mcap" ? AppColors.brandGreen : AppColors.textPrimary
    }

    inset: DesignMetrics.w(14)

    TapHandler { onTapped: tile.tapped() }

    Column {
        width: parent.width
        spacing: DesignMetrics.w(10)
        Row {
            width: parent.width
            spacing: DesignMetrics.w(12)
            ScannerIconTile {
                anchors.verticalCenter: parent.verticalCenter
                size: 44
                radius: 12
                AppText {
                    objectName: "tileRank"
                    text: tile.rank === null || tile.rank === undefined ? "-" : String(tile.rank)
                    style: AppTextStyle.text15Bold.color(AppColors.brandGreen)
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 44 - infoButton.width - 2 * parent.spacing
                Row {
                    width: parent.width
                    spacing: DesignMetrics.w(6)
                    AppText {
                        objectName: "tileSymbol"
                        width: Math.min(implicitWidth, parent.width - (sectorBadge.visible ? sectorBadge.width + parent.spacing : 0))
                        text: tile.symbol
                        style: AppTextStyle.base.size(15).weight(600).textPrimary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Rectangle {
                        id: sectorBadge
                        objectName: "sectorBadge"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: tile.sector.length > 0
                        width: badgeText.implicitWidth + DesignMetrics.w(10)
                        height: badgeText.implicitHeight + DesignMetrics.w(4)
                        radius: 7
                        color: Qt.rgba(AppColors.info.r, AppColors.info.g, AppColors.info.b, 0.13)
                        AppText {
                            id: badgeText
                            anchors.centerIn: parent
                            text: FundamentalWords.shortSector(tile.sector)
                            style: AppTextStyle.base.size(10).weight(600).color(AppColors.info)
                        }
                    }
                }
                AppText {
                    objectName: "tileCaption"
                    width: parent.width
                    text: tile.companyName.length > 0 ? tile.companyName : tile.sector
                    style: AppTextStyle.text11Regular.textSecondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            ScannerCardInfoButton {
                id: infoButton
                objectName: "tileInfo"
                anchors.verticalCenter: parent.verticalCenter
                onTapped: tile.info()
            }
        }
        Row {
            id: stats
            objectName: "tileStats"
            width: parent.width
            readonly property int count: 1 + tile.shownMetrics.length
            readonly property real dividerRoom: (count - 1) * (1 + 2 * DesignMetrics.w(8))
            readonly property real share: (width - dividerRoom) / count
            ScannerMiniStat {
                width: stats.share
                label: "LTP"
                value: DeskFormat.price(tile.ltp)
            }
            Repeater {
                model: tile.shownMetrics
                delegate: Row {
                    required property string modelData
                    spacing: DesignMetrics.w(8)
                    ScannerStatDivider { size: 22; anchors.verticalCenter: parent.verticalCenter }
                    ScannerMiniStat {
                        objectName: "stat_" + parent.modelData
                        width: stats.share
                        label: FundamentalWords.metricLabel(parent.modelData)
                        value: FundamentalWords.formatMetricValue(parent.modelData, tile.valueOf(parent.modelData))
                        valueColor: tile.toneOf(parent.modelData)
                    }
                }
            }
        }
    }
}
