import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One filter of the band pages: its icon and small label over the current
// value's short text and a chevron. A tap opens its menu of options, the
// current one checked; a choice (the checked one too) calls chooseAction,
// closing the menu without one does nothing.
Rectangle {
    id: chip

    property string icon
    property string label
    property string face
    // [{ label, value }] in menu order.
    property var options: []
    property var current: null
    property var chooseAction: null
    readonly property alias menu: menu

    function openMenu() { menu.open() }
    function choose(value) {
        menu.close()
        if (chip.chooseAction)
            chip.chooseAction(value)
    }

    implicitHeight: column.implicitHeight + DesignMetrics.w(16)
    radius: DesignMetrics.w(12)
    color: AppColors.card
    border.color: AppColors.border

    Column {
        id: column
        x: DesignMetrics.w(10)
        y: DesignMetrics.w(8)
        width: chip.width - 2 * DesignMetrics.w(10)
        spacing: DesignMetrics.w(3)
        Row {
            width: parent.width
            spacing: DesignMetrics.w(4)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: chip.icon; size: DesignMetrics.sp(11); color: AppColors.textTertiary }
            AppText {
                width: parent.width - DesignMetrics.w(16)
                elide: Text.ElideRight
                text: chip.label
                style: AppTextStyle.text10Medium.textTertiary
            }
        }
        Row {
            width: parent.width
            spacing: DesignMetrics.w(2)
            AppText {
                objectName: "coilChipFace"
                width: Math.min(implicitWidth, parent.width - DesignMetrics.w(16))
                elide: Text.ElideRight
                text: chip.face
                style: AppTextStyle.text12SemiBold.textPrimary
            }
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron-down"; size: DesignMetrics.sp(13); color: AppColors.textSecondary }
        }
    }
    TapHandler { onTapped: chip.openMenu() }

    Popup {
        id: menu
        objectName: "coilChipMenu"
        y: chip.height + DesignMetrics.w(4)
        width: Math.max(chip.width, DesignMetrics.w(210))
        margins: DesignMetrics.w(8)
        padding: DesignMetrics.w(4)
        modal: true
        dim: false
        background: Rectangle {
            color: AppColors.card
            radius: DesignMetrics.w(12)
            border.color: AppColors.border
            ModalPressGuard {}
        }
        contentItem: Column {
            Repeater {
                model: chip.options
                delegate: Item {
                    id: option
                    required property var modelData
                    readonly property bool checked: modelData.value === chip.current
                    objectName: "coilMenuRow"
                    width: menu.availableWidth
                    height: DesignMetrics.w(42)
                    AppIcon {
                        objectName: "coilMenuCheck"
                        x: DesignMetrics.w(8)
                        anchors.verticalCenter: parent.verticalCenter
                        visible: option.checked
                        name: "check"
                        size: DesignMetrics.sp(15)
                        color: AppColors.brandGreen
                    }
                    AppText {
                        x: DesignMetrics.w(32)
                        width: parent.width - x - DesignMetrics.w(8)
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        text: option.modelData.label
                        style: AppTextStyle.text13Medium.textPrimary
                    }
                    TapHandler { onTapped: chip.choose(option.modelData.value) }
                }
            }
        }
    }
}
