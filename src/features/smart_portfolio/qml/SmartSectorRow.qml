import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One sector of the allocation: its colour, name and share, a bar filled to
// the share, and its value and number of holdings.
Column {
    id: row
    property var sector: ({})

    spacing: 6
    bottomPadding: sector.last ? 0 : 12

    Item {
        width: row.width
        height: name.implicitHeight
        Rectangle {
            id: swatch
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            radius: 3
            color: row.sector.color || "grey"
        }
        AppText {
            id: name
            objectName: "sectorName"
            anchors.left: swatch.right
            anchors.leftMargin: 8
            anchors.right: percent.left
            anchors.rightMargin: 8
            elide: Text.ElideRight
            textFormat: Text.PlainText
            style: AppTextStyle.text13Medium.poppins
            color: AppColors.textPrimary
            text: row.sector.sector || ""
        }
        AppText {
            id: percent
            objectName: "sectorPercent"
            anchors.right: parent.right
            style: AppTextStyle.text13SemiBold.poppins
            color: AppColors.textPrimary
            text: row.sector.percentText || ""
        }
    }
    Rectangle {
        x: 20
        width: row.width - 20
        height: 6
        radius: 3
        color: Qt.rgba(AppColors.border.r, AppColors.border.g, AppColors.border.b, 0.2)
        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, row.sector.share || 0))
            height: parent.height
            radius: 3
            color: row.sector.color || "grey"
        }
    }
    Item {
        x: 20
        width: row.width - 20
        height: value.implicitHeight
        AppText { id: value; style: AppTextStyle.text11Regular.poppins; color: AppColors.textSecondary; text: row.sector.valueText || "" }
        AppText {
            objectName: "sectorCount"
            anchors.right: parent.right
            style: AppTextStyle.text11Regular.poppins
            color: AppColors.textSecondary
            text: row.sector.countText || ""
        }
    }
}
