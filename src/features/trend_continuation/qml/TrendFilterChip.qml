import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// One menu chip: the caption, the current value's short text, and a menu of
// labelled options with a check on the current one. Every choice, the
// current one too, calls chooseAction, which scans again.
Rectangle {
    id: chip

    property string icon
    property string caption
    property var value
    property string shortText
    // [{ label, value }]
    property var options: []
    property var chooseAction: null

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(8)
    radius: DesignMetrics.w(12)
    color: AppColors.surface
    border.width: 1
    border.color: AppColors.border

    function openMenu() { menu.popup(chip, 0, chip.height) }

    Column {
        id: column
        x: DesignMetrics.w(10)
        y: DesignMetrics.w(8)
        width: parent.width - 2 * DesignMetrics.w(10)
        spacing: DesignMetrics.w(2)
        Row {
            spacing: DesignMetrics.w(4)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: chip.icon; size: DesignMetrics.sp(11); color: AppColors.textTertiary }
            AppText { text: chip.caption; style: AppTextStyle.text10Medium.textTertiary }
        }
        Item {
            width: parent.width
            height: face.implicitHeight
            AppText {
                id: face
                objectName: "trendChipText"
                width: parent.width - DesignMetrics.w(16)
                elide: Text.ElideRight
                maximumLineCount: 1
                text: chip.shortText
                style: AppTextStyle.text13SemiBold.textPrimary
            }
            AppIcon { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; name: "chevron-down"; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
        }
    }
    TapHandler { onTapped: chip.openMenu() }

    Menu {
        id: menu
        objectName: "trendChipMenu"
        Instantiator {
            model: chip.options
            onObjectAdded: (position, item) => menu.insertItem(position, item)
            onObjectRemoved: (position, item) => menu.removeItem(item)
            delegate: MenuItem {
                id: item
                required property var modelData
                objectName: "trendChipOption_" + modelData.value
                readonly property bool current: modelData.value === chip.value
                height: DesignMetrics.w(42)
                contentItem: Row {
                    spacing: DesignMetrics.w(8)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "check"
                        size: DesignMetrics.sp(14)
                        color: AppColors.brandGreen
                        opacity: item.current ? 1 : 0
                    }
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: item.modelData.label; style: AppTextStyle.text13Medium.textPrimary }
                }
                onTriggered: if (typeof chip.chooseAction === "function") chip.chooseAction(item.modelData.value)
            }
        }
    }
}
