import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrongTrend

// The sort chip and its menu: the five keys, a check before the current one.
Rectangle {
    id: chip
    objectName: "strongSort"

    property string current: "change"
    property var chosen: null

    implicitWidth: chipRow.implicitWidth + DesignMetrics.w(20)
    height: DesignMetrics.w(32)
    radius: height / 2
    color: AppColors.card
    border.color: AppColors.border

    Row {
        id: chipRow
        anchors.centerIn: parent
        spacing: DesignMetrics.w(5)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow-up-down"; size: DesignMetrics.sp(13); color: AppColors.textSecondary }
        AppText { objectName: "strongSortLabel"; anchors.verticalCenter: parent.verticalCenter; text: StrongKit.sortLabel(chip.current); style: AppTextStyle.text12SemiBold.textPrimary }
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron-down"; size: DesignMetrics.sp(13); color: AppColors.textSecondary }
    }
    TapHandler { onTapped: menu.open() }

    Popup {
        id: menu
        objectName: "strongSortMenu"
        y: chip.height + 4
        x: chip.width - width
        padding: DesignMetrics.w(6)
        background: Rectangle {
            radius: DesignMetrics.w(12)
            color: AppColors.card
            border.color: AppColors.border
            ModalPressGuard {}
        }
        contentItem: Column {
            Repeater {
                model: StrongKit.sortKeys()
                delegate: Item {
                    required property string modelData
                    objectName: "strongSortRow"
                    width: optionRow.implicitWidth + DesignMetrics.w(20)
                    height: DesignMetrics.w(36)
                    Row {
                        id: optionRow
                        x: DesignMetrics.w(10)
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: DesignMetrics.w(8)
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "check"; size: DesignMetrics.sp(14); color: AppColors.brandGreen; opacity: modelData === chip.current ? 1 : 0 }
                        AppText { anchors.verticalCenter: parent.verticalCenter; text: StrongKit.sortLabel(modelData); style: AppTextStyle.text13Medium.textPrimary }
                    }
                    TapHandler {
                        onTapped: {
                            menu.close()
                            if (typeof chip.chosen === "function")
                                chip.chosen(modelData)
                        }
                    }
                }
            }
        }
    }
}
