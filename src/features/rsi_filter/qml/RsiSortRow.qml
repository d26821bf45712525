import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The live sort chips in their choice order; a tap on another chip sorts.
Column {
    id: sortRow

    property var sorts: []
    property string selected

    signal sortChosen(string name)

    spacing: DesignMetrics.w(8)
    Row {
        spacing: DesignMetrics.w(6)
        AppIcon { name: "arrow-up-down"; size: DesignMetrics.sp(12); color: AppColors.textTertiary }
        AppText { text: "SORT BY"; style: AppTextStyle.text10Bold.textTertiary }
    }
    Flickable {
        width: parent.width
        height: chips.implicitHeight
        contentWidth: chips.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: chips
            spacing: DesignMetrics.w(8)
            Repeater {
                model: sortRow.sorts
                Rectangle {
                    required property var modelData
                    readonly property bool isSelected: modelData.name === sortRow.selected
                    objectName: "rsiSort_" + modelData.name
                    width: label.implicitWidth + DesignMetrics.w(24)
                    height: DesignMetrics.w(32)
                    radius: height / 2
                    color: isSelected ? Qt.alpha(AppColors.brandGreen, 0.12) : AppColors.card
                    border.color: isSelected ? AppColors.brandGreen : AppColors.border
                    Behavior on color { ColorAnimation { duration: 180 } }
                    AppText {
                        id: label
                        anchors.centerIn: parent
                        text: parent.modelData.label
                        style: parent.isSelected ? AppTextStyle.text12SemiBold.color(AppColors.brandGreen)
                                                 : AppTextStyle.text12Medium.textSecondary
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (!parent.isSelected) sortRow.sortChosen(parent.modelData.name)
                    }
                }
            }
        }
    }
}
