import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme

// One transaction of the history list (`row`, a transactionRow); a tap
// anywhere on it reaches `tapped`.
Item {
    id: item
    objectName: "transactionListItem"

    required property var row
    signal tapped()

    implicitHeight: layout.implicitHeight + DesignMetrics.w(24)
    Accessible.role: Accessible.Button
    Accessible.name: row.typeName + " " + row.shortDate

    TransactionTypeLook { id: look; type: item.row.type }

    RowLayout {
        id: layout
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        width: parent.width - DesignMetrics.w(24)
        spacing: DesignMetrics.w(12)

        Rectangle {
            Layout.alignment: Qt.AlignTop
            width: DesignMetrics.w(40)
            height: width
            radius: width / 2
            color: AppColors.withOpacityFactor(look.rowColor, 0.1)
            AppIcon { anchors.centerIn: parent; name: look.icon; size: DesignMetrics.w(20); color: look.rowColor }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: DesignMetrics.w(4)
            RowLayout {
                Layout.fillWidth: true
                spacing: DesignMetrics.w(6)
                AppText {
                    objectName: "rowType"
                    text: item.row.typeName
                    style: AppTextStyle.text14Bold.poppins
                    color: AppColors.brandGreen
                }
                Rectangle {
                    objectName: "rowSourceTag"
                    visible: item.row.sourceTag !== ""
                    implicitWidth: tag.implicitWidth + DesignMetrics.w(12)
                    implicitHeight: tag.implicitHeight + DesignMetrics.w(4)
                    radius: DesignMetrics.w(4)
                    color: AppColors.withOpacityFactor(AppColors.info, 0.15)
                    AppText {
                        id: tag
                        anchors.centerIn: parent
                        text: item.row.sourceTag
                        style: AppTextStyle.text10Medium.poppins
                        color: AppColors.info
                    }
                }
                Item { Layout.fillWidth: true }
                AppText {
                    objectName: "rowDate"
                    text: item.row.shortDate
                    style: AppTextStyle.text12Regular.poppins
                    color: "#9CA3AF"
                }
            }
            RowLayout {
                Layout.fillWidth: true
                AppText {
                    objectName: "rowUnits"
                    Layout.fillWidth: true
                    text: (item.row.type === 2 ? "Amount: " : item.row.type === 3 ? "Bonus Units: " : "Units: ")
                          + item.row.units
                    style: AppTextStyle.text12Regular.poppins
                    color: AppColors.textSecondary
                }
                AppText {
                    objectName: "rowPrice"
                    visible: item.row.showsPrice
                    text: item.row.price
                    style: AppTextStyle.text12Medium.poppins
                    color: AppColors.textPrimary
                }
            }
            RowLayout {
                visible: item.row.showsTotal
                Layout.fillWidth: true
                AppText {
                    Layout.fillWidth: true
                    text: "Total Value:"
                    style: AppTextStyle.text12Regular.poppins
                    color: AppColors.textSecondary
                }
                AppText {
                    objectName: "rowTotal"
                    text: item.row.total
                    style: AppTextStyle.text12SemiBold.poppins
                    color: AppColors.textPrimary
                }
            }
            RowLayout {
                visible: item.row.showsCommission
                Layout.fillWidth: true
                AppText {
                    Layout.fillWidth: true
                    text: "Commission:"
                    style: AppTextStyle.text12Regular.poppins
                    color: "#9CA3AF"
                }
                AppText {
                    objectName: "rowCommission"
                    text: item.row.commission
                    style: AppTextStyle.text12Regular.poppins
                    color: AppColors.textSecondary
                }
            }
            AppText {
                objectName: "rowNote"
                visible: item.row.reason !== ""
                Layout.fillWidth: true
                text: item.row.reason
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                style: AppTextStyle.text12Regular.poppins
                color: "#9CA3AF"
            }
        }
        AppIcon {
            Layout.alignment: Qt.AlignVCenter
            name: "chevron-right"
            size: DesignMetrics.w(18)
            color: "#9CA3AF"
        }
    }
    TapHandler { onTapped: item.tapped() }
}
