import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Swing

// "Order the list": the orders the section offers; a choice re-orders the
// rows on the device and closes the sheet.
AppBottomSheet {
    id: sheet
    objectName: "swingSortSheet"

    property SwingNotifier swing: null

    destroyOnClose: true
    sheetColor: AppColors.background
    barrierColor: "#8c000000"
    body.spacing: DesignMetrics.w(8)
    body.bottomPadding: DesignMetrics.w(20)

    Row {
        x: DesignMetrics.w(16)
        height: DesignMetrics.w(40)
        spacing: DesignMetrics.w(10)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow-up-down"
            size: DesignMetrics.sp(18)
            color: AppColors.brandGreen
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: "Order the list"
            style: AppTextStyle.text16SemiBold.textPrimary
        }
    }
    Repeater {
        model: sheet.swing ? sheet.swing.sectionSorts(sheet.swing.section) : []
        delegate: Rectangle {
            id: tile
            required property var modelData
            readonly property bool selected: sheet.swing && sheet.swing.sort === modelData.key
            objectName: "sort_" + modelData.key
            x: DesignMetrics.w(16)
            width: sheet.width - 2 * DesignMetrics.w(16)
            height: texts.implicitHeight + 2 * DesignMetrics.w(12)
            radius: DesignMetrics.w(12)
            color: selected ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.09) : AppColors.card
            border.width: selected ? 1.4 : 1
            border.color: selected ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.5) : AppColors.border
            Behavior on color { ColorAnimation { duration: 170 } }
            Accessible.role: Accessible.Button
            Accessible.name: modelData.label
            Accessible.selected: selected
            Column {
                id: texts
                x: DesignMetrics.w(14)
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * DesignMetrics.w(14) - DesignMetrics.w(24)
                spacing: DesignMetrics.w(2)
                AppText {
                    text: tile.modelData.label
                    style: AppTextStyle.text13SemiBold.color(tile.selected ? AppColors.brandGreen : AppColors.textPrimary)
                }
                AppText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: tile.modelData.explanation ?? ""
                    style: AppTextStyle.text11Regular.textTertiary
                }
            }
            AppIcon {
                anchors.right: parent.right
                anchors.rightMargin: DesignMetrics.w(14)
                anchors.verticalCenter: parent.verticalCenter
                name: "check"
                size: DesignMetrics.sp(18)
                color: AppColors.brandGreen
                opacity: tile.selected ? 1 : 0
                scale: tile.selected ? 1 : 0.6
                Behavior on opacity { NumberAnimation { duration: 170 } }
                Behavior on scale { NumberAnimation { duration: 170 } }
            }
            TapHandler {
                onTapped: {
                    sheet.swing.setSort(tile.modelData.key)
                    sheet.closeWith(tile.modelData.key)
                }
            }
        }
    }
}
