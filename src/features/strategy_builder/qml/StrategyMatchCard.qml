import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// One stock that passes every rule: symbol, name, sector and one check
// chip per rule's reading. A tap opens the stock.
ScannerPanel {
    id: card

    property var match: null

    signal opened(string symbol)

    objectName: "matchCard"

    TapHandler { onTapped: card.opened(card.match.symbol) }

    Column {
        width: parent.width
        spacing: DesignMetrics.w(10)
        Item {
            width: parent.width
            height: Math.max(names.implicitHeight, sectorPill.height)
            Column {
                id: names
                width: parent.width - (sectorPill.visible ? sectorPill.width + DesignMetrics.w(8) : 0)
                AppText {
                    objectName: "matchSymbol"
                    text: card.match ? card.match.symbol : ""
                    textFormat: Text.PlainText
                    style: AppTextStyle.text14SemiBold.textPrimary
                }
                AppText {
                    objectName: "matchName"
                    width: parent.width
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: card.match ? card.match.companyName : ""
                    textFormat: Text.PlainText
                    style: AppTextStyle.text12Medium.textTertiary
                }
            }
            Rectangle {
                id: sectorPill
                objectName: "matchSector"
                anchors.right: parent.right
                visible: card.match !== null && card.match.sector.length > 0
                width: Math.min(sectorText.implicitWidth + DesignMetrics.w(14), parent.width * 0.45)
                height: sectorText.implicitHeight + DesignMetrics.w(6)
                radius: DesignMetrics.w(6)
                color: AppColors.surface
                AppText {
                    id: sectorText
                    anchors.centerIn: parent
                    width: parent.width - DesignMetrics.w(14)
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: card.match ? card.match.sector : ""
                    textFormat: Text.PlainText
                    style: AppTextStyle.text11Medium.textSecondary
                }
            }
        }
        Flow {
            objectName: "matchReasons"
            width: parent.width
            visible: card.match !== null && card.match.reasons.length > 0
            spacing: DesignMetrics.w(5)
            Repeater {
                model: card.match ? card.match.reasons : []
                delegate: Rectangle {
                    required property string modelData
                    objectName: "matchReason"
                    width: reasonRow.implicitWidth + DesignMetrics.w(14)
                    height: reasonRow.implicitHeight + DesignMetrics.w(8)
                    radius: height / 2
                    color: Qt.rgba(AppColors.gain.r, AppColors.gain.g, AppColors.gain.b, 0.12)
                    Row {
                        id: reasonRow
                        anchors.centerIn: parent
                        spacing: DesignMetrics.w(4)
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "check"; size: DesignMetrics.sp(11); color: AppColors.gain }
                        AppText {
                            objectName: "matchReasonText"
                            text: parent.parent.modelData
                            textFormat: Text.PlainText
                            style: AppTextStyle.text11Medium.color(AppColors.gain)
                        }
                    }
                }
            }
        }
    }
}
