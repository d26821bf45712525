import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.TrendingStocks

// "Sort the list by": five choices; a tap closes the sheet with that sort's key.
Column {
    id: sheet

    property string sort: "score"
    property var dialog: null

    signal selectionClick()

    objectName: "sortSheet"
    width: parent ? parent.width : 360
    padding: DesignMetrics.w(16)
    spacing: DesignMetrics.w(8)

    AppText { text: "Sort the list by"; style: AppTextStyle.text16SemiBold.textPrimary }
    Repeater {
        model: TrendingWords.sorts()
        delegate: ScannerChoiceTile {
            required property var modelData
            objectName: "sort_" + modelData.key
            width: sheet.width - 2 * sheet.padding
            selected: sheet.sort === modelData.key
            onSelectionClick: sheet.selectionClick()
            onTapped: if (sheet.dialog) sheet.dialog.closeWith(modelData.key)
            Item {
                width: parent ? parent.width : 0
                implicitHeight: DesignMetrics.w(24)
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(10)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: modelData.icon
                        size: DesignMetrics.sp(16)
                        color: sheet.sort === modelData.key ? AppColors.brandGreen : AppColors.textSecondary
                    }
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: modelData.label; style: AppTextStyle.text13SemiBold.textPrimary }
                }
                AppIcon {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: sheet.sort === modelData.key
                    name: "check"
                    size: DesignMetrics.sp(18)
                    color: AppColors.brandGreen
                }
            }
        }
    }
    Item { width: 1; height: DesignMetrics.w(8) }
}
