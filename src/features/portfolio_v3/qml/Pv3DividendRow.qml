import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// One matched dividend: its year, what was declared on how many units, the
// cash after tax and the bonus units, and "Add" once a cash dividend is paid.
Rectangle {
    id: row
    objectName: "dividendRow_" + (estimate.symbol || "") + "_" + (estimate.index === undefined ? "" : estimate.index)
    property var estimate: ({})
    property var add: null
    property bool showSymbol: false

    implicitHeight: content.implicitHeight + DesignMetrics.w(20)
    radius: DesignMetrics.w(12)
    color: AppColors.surface
    border.width: 1
    border.color: AppColors.border

    Item {
        id: content
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(10)
        width: row.width - 2 * x
        implicitHeight: Math.max(left.implicitHeight, right.implicitHeight)
        Column {
            id: left
            anchors.left: parent.left
            anchors.right: right.left
            anchors.rightMargin: DesignMetrics.w(8)
            spacing: DesignMetrics.w(4)
            Row {
                spacing: DesignMetrics.w(6)
                AppText {
                    visible: row.showSymbol
                    style: AppTextStyle.text13Bold.poppins
                    color: AppColors.textPrimary
                    text: row.estimate.symbol || ""
                }
                Pv3Pill { label: row.estimate.fiscalYear || "" }
                Pv3Pill { visible: !!row.estimate.upcoming; label: "Upcoming"; tone: "#F97316" }
            }
            AppText {
                width: parent ? parent.width : 0
                wrapMode: Text.WordWrap
                style: AppTextStyle.text11Regular.poppins
                color: AppColors.textSecondary
                text: row.estimate.description || ""
            }
        }
        Row {
            id: right
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(8)
            Column {
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    visible: !!row.estimate.hasCash
                    anchors.right: parent.right
                    style: AppTextStyle.text13SemiBold.poppins
                    color: AppColors.gain
                    text: row.estimate.netCashText || ""
                }
                AppText {
                    visible: !!row.estimate.hasBonus
                    anchors.right: parent.right
                    style: AppTextStyle.text11Medium.poppins
                    color: AppColors.brandGreen
                    text: row.estimate.bonusText || ""
                }
            }
            Pv3Pressable {
                objectName: "dividendAdd"
                visible: !!row.estimate.canAdd
                anchors.verticalCenter: parent.verticalCenter
                tapAction: () => { if (typeof row.add === "function") row.add(row.estimate.index) }
                Rectangle {
                    width: addText.implicitWidth + DesignMetrics.w(18)
                    height: DesignMetrics.w(28)
                    radius: height / 2
                    color: Qt.rgba(0, 0.62, 0.447, 0.12)
                    AppText {
                        id: addText
                        anchors.centerIn: parent
                        style: AppTextStyle.text12SemiBold.poppins
                        color: AppColors.brandGreen
                        text: "Add"
                    }
                }
            }
        }
    }
}
