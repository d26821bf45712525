import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One transaction in a sheet 85 % of the window high:
//   Component { id: detail; TransactionDetailSheet {} }
//   detail.createObject(page, {row: row}).present().then(answer => ...)
// It closes with "edit" when its edit button is pressed (the caller then
// opens the entry sheet, so only one sheet shows at a time).
AppBottomSheet {
    id: sheet
    objectName: "transactionDetailSheet"

    required property var row

    destroyOnClose: true
    maxHeightRatio: 0.85
    initialSize: 0.85
    sheetColor: AppColors.surface
    showsHandle: false
    body.spacing: DesignMetrics.w(12)
    body.leftPadding: DesignMetrics.w(20)
    body.rightPadding: DesignMetrics.w(20)
    body.bottomPadding: DesignMetrics.w(24)

    TransactionTypeLook { id: look; type: sheet.row.type }

    Item {
        width: parent.width
        height: DesignMetrics.w(44)
        Item {
            objectName: "detailEdit"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.w(36)
            height: width
            Accessible.role: Accessible.Button
            Accessible.name: "Edit"
            AppIcon { anchors.centerIn: parent; name: "pencil"; size: DesignMetrics.w(20); color: AppColors.brandGreen }
            TapHandler { onTapped: sheet.closeWith("edit") }
        }
        Rectangle {
            anchors.centerIn: parent
            width: DesignMetrics.w(40)
            height: DesignMetrics.w(4)
            radius: 2
            color: AppColors.textTertiary
        }
        Item {
            objectName: "detailClose"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.w(36)
            height: width
            Accessible.role: Accessible.Button
            Accessible.name: "Close"
            AppIcon { anchors.centerIn: parent; name: "x"; size: DesignMetrics.w(20); color: AppColors.textSecondary }
            TapHandler { onTapped: sheet.closeWith(undefined) }
        }
    }

    Rectangle {
        width: parent.width
        height: summary.implicitHeight + DesignMetrics.w(32)
        radius: DesignMetrics.w(16)
        color: AppColors.withOpacityFactor(look.detailColor, 0.1)
        Column {
            id: summary
            anchors.centerIn: parent
            spacing: DesignMetrics.w(6)
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: DesignMetrics.w(56)
                height: width
                radius: width / 2
                color: AppColors.withOpacityFactor(look.detailColor, 0.2)
                AppIcon { anchors.centerIn: parent; name: look.icon; size: DesignMetrics.w(28); color: look.detailColor }
            }
            AppText {
                objectName: "detailType"
                anchors.horizontalCenter: parent.horizontalCenter
                text: sheet.row.typeName
                style: AppTextStyle.text24Bold.poppins
                color: look.detailColor
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: sheet.row.symbol
                style: AppTextStyle.text16SemiBold.poppins
                color: AppColors.textPrimary
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: sheet.row.longDate
                style: AppTextStyle.text12Regular.poppins
                color: AppColors.textSecondary
            }
        }
    }

    Repeater {
        objectName: "detailItems"
        model: {
            const r = sheet.row
            const items = [{label: "Transaction Type", value: r.typeName, typed: true},
                           {label: "Symbol", value: r.symbol},
                           {label: r.unitsLabel, value: r.units}]
            if (r.showsPrice)
                items.push({label: r.priceLabel, value: r.price})
            if (r.showsTotal)
                items.push({label: "Total Value", value: r.total, large: true})
            items.push({label: "Transaction Date", value: r.longDate})
            if (r.showsCommission)
                items.push({label: "Commission Fee", value: r.commission})
            return items
        }
        delegate: RowLayout {
            required property var modelData
            objectName: "detailItem:" + modelData.label
            width: sheet.body.width - sheet.body.leftPadding - sheet.body.rightPadding
            AppText {
                Layout.fillWidth: true
                text: modelData.label
                style: AppTextStyle.text14Regular.poppins
                color: AppColors.textSecondary
            }
            AppText {
                objectName: "detailValue"
                text: modelData.value
                style: modelData.large ? AppTextStyle.text16Bold.poppins : AppTextStyle.text14SemiBold.poppins
                color: modelData.typed ? look.detailColor : AppColors.textPrimary
            }
        }
    }

    Column {
        objectName: "detailNote"
        visible: sheet.row.reason !== ""
        width: parent.width
        spacing: DesignMetrics.w(8)
        AppText {
            text: "Trade Note"
            style: AppTextStyle.text14SemiBold.poppins
            color: AppColors.textPrimary
        }
        Rectangle {
            width: parent.width
            height: noteText.implicitHeight + DesignMetrics.w(24)
            radius: DesignMetrics.w(10)
            color: AppColors.container
            AppText {
                id: noteText
                x: DesignMetrics.w(12)
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - DesignMetrics.w(24)
                wrapMode: Text.WordWrap
                text: sheet.row.reason
                style: AppTextStyle.text14Regular.poppins
                color: AppColors.textSecondary
            }
        }
    }
}
