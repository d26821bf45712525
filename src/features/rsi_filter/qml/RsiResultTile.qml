import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.RsiFilter

// One stock: its RSI in the RSI colour with the move since the close, the
// symbol, sector and zone word, the price and change (or the divergence
// badge), and the divergence evidence below.
Rectangle {
    id: tile

    property var row: ({})
    // The tile shows the RSI as a whole number; its colour and word follow the value.
    readonly property color tone: RsiKit.rsiColor(row.rsi ?? 0, AppColors.isDark)
    readonly property bool hasLtp: row.ltp !== null && row.ltp !== undefined
    readonly property bool hasChange: row.changePct !== null && row.changePct !== undefined

    signal tapped()

    objectName: "rsiTile_" + (row.symbol ?? "")
    implicitHeight: content.implicitHeight + DesignMetrics.w(20)
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.color: AppColors.border

    Column {
        id: content
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(10)
        width: parent.width - 2 * x
        spacing: DesignMetrics.w(8)
        Item {
            width: parent.width
            height: Math.max(rsiBox.height, middle.implicitHeight)
            Rectangle {
                id: rsiBox
                width: DesignMetrics.w(52)
                height: DesignMetrics.w(48)
                radius: DesignMetrics.w(10)
                color: Qt.alpha(tile.tone, 0.14)
                Column {
                    anchors.centerIn: parent
                    AppText {
                        objectName: "rsiTileValue"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: RsiKit.rsiText(tile.row.rsi ?? 0, 0)
                        style: AppTextStyle.text16Bold.color(tile.tone)
                    }
                    RsiChangeBadge {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: tile.row.rsiChange !== null && tile.row.rsiChange !== undefined
                        change: visible ? tile.row.rsiChange : 0
                    }
                }
            }
            Column {
                id: middle
                anchors.left: rsiBox.right
                anchors.leftMargin: DesignMetrics.w(12)
                anchors.right: right.left
                anchors.rightMargin: DesignMetrics.w(8)
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(3)
                Row {
                    spacing: DesignMetrics.w(6)
                    AppText { text: tile.row.symbol ?? ""; style: AppTextStyle.text14SemiBold.textPrimary }
                    Rectangle {
                        objectName: "rsiStaleTag"
                        visible: tile.row.stale === true
                        anchors.verticalCenter: parent.verticalCenter
                        width: staleText.implicitWidth + DesignMetrics.w(10)
                        height: DesignMetrics.w(16)
                        radius: DesignMetrics.w(4)
                        color: Qt.alpha(AppColors.textTertiary, 0.15)
                        AppText { id: staleText; anchors.centerIn: parent; text: "no trades"
                                  style: AppTextStyle.text10Medium.textTertiary }
                    }
                }
                AppText {
                    objectName: "rsiTileMeta"
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.StyledText
                    text: {
                        const r = tile.row
                        const place = (r.sector && r.sector.length > 0) ? r.sector : (r.companyName ?? "")
                        let t = place + " · <font color='" + tile.tone + "'>" + RsiKit.zoneWord(r.rsi ?? 0) + "</font>"
                        const volume = RsiKit.volumeLabel(r.volume ?? null)
                        if (volume.length > 0)
                            t += " · " + volume + " vol"
                        return t
                    }
                    style: AppTextStyle.text12Regular.textSecondary
                }
            }
            Column {
                id: right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    objectName: "rsiTilePrice"
                    anchors.right: parent.right
                    visible: tile.hasLtp
                    text: RsiKit.price(tile.row.ltp)
                    style: AppTextStyle.text14SemiBold.textPrimary
                }
                AppText {
                    anchors.right: parent.right
                    visible: tile.hasLtp && tile.hasChange
                    text: RsiKit.changePct(tile.row.changePct)
                    style: AppTextStyle.text12Medium.color(tile.row.changePct >= 0 ? AppColors.gain : AppColors.loss)
                }
                RsiDivergenceBadge {
                    visible: !tile.hasLtp
                    divergence: tile.row.divergence ?? null
                }
            }
        }
        RsiEvidenceLine { width: parent.width; row: tile.row }
    }
    MouseArea { anchors.fill: parent; onClicked: tile.tapped() }
}
