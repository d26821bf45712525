import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TechnicalEdge

// The company's size class, its market capitalisation and how much of its
// shares trade freely; nothing without a market capitalisation.
Item {
    id: capStrip
    objectName: "edgeCapitalization"

    property var capitalization
    readonly property var s: EdgeCandles.strip(capitalization)

    visible: s.shown
    implicitHeight: s.shown ? box.height : 0

    Rectangle {
        id: box
        width: parent.width
        height: Math.max(column.height, icon.height) + DesignMetrics.w(20)
        radius: DesignMetrics.w(12)
        color: AppColors.card
        border.width: 1
        border.color: AppColors.border

        AppIcon {
            id: icon
            x: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            name: "building-2"
            size: DesignMetrics.sp(16)
            color: AppColors.textTertiary
        }
        Column {
            id: column
            x: icon.x + icon.width + DesignMetrics.w(10)
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - DesignMetrics.w(12)
            spacing: DesignMetrics.w(4)
            Row {
                width: parent.width
                spacing: DesignMetrics.w(8)
                AppText {
                    id: tierText
                    objectName: "capTier"
                    width: Math.min(implicitWidth, parent.width - moneyText.implicitWidth - parent.spacing)
                    text: capStrip.s.tier || ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: AppTextStyle.text12SemiBold.textPrimary
                }
                AppText {
                    id: moneyText
                    objectName: "capMoney"
                    width: Math.min(implicitWidth, parent.width - (tierText.text ? tierText.width + parent.spacing : 0))
                    text: capStrip.s.money || ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: AppTextStyle.text11Medium.textSecondary
                }
            }
            AppText {
                objectName: "capFloat"
                visible: text.length > 0
                width: parent.width
                wrapMode: Text.WordWrap
                text: capStrip.s.floatText || ""
                readonly property color tone: capStrip.s.thinFloat ? "#F59E0B" : AppColors.textTertiary
                style: AppTextStyle.text10Medium.height(1.4).color(tone)
            }
        }
    }
}
