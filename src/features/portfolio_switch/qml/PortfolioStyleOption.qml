import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioSwitch

// One style of the "Portfolio style" sheet: its preview, title, "Using now"
// tag and description, framed in green while selected. A file of its own,
// not an inline component: a file declaring one is compiled again on every
// start instead of read from the cache.
Pv3Pressable {
    id: option

    property string style
    property string optionTitle
    property string description
    // The style chosen on the sheet and the one in force.
    property string selectedStyle
    property string currentStyle
    readonly property bool isSelected: selectedStyle === style
    readonly property bool isCurrent: currentStyle === style

    // A tap on the option; the sheet selects it.
    signal chosen()

    objectName: "styleOption_" + style
    implicitHeight: frame.implicitHeight
    tapAction: () => option.chosen()
    Accessible.role: Accessible.Button
    Accessible.name: optionTitle + " portfolio. " + description
    Accessible.checkable: true
    Accessible.checked: isSelected

    Rectangle {
        id: frame
        width: option.width
        height: option.height
        implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(10)
        radius: DesignMetrics.w(16)
        color: option.isSelected ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.08) : AppColors.surface
        border.width: option.isSelected ? 2 : 1
        border.color: option.isSelected ? AppColors.brandGreen : AppColors.border
        Behavior on color { ColorAnimation { duration: 220; easing.type: Easing.OutCubic } }
        Behavior on border.color { ColorAnimation { duration: 220; easing.type: Easing.OutCubic } }

        Column {
            id: column
            x: DesignMetrics.w(10)
            y: DesignMetrics.w(10)
            width: frame.width - 2 * x
            spacing: DesignMetrics.w(8)

            Item {
                width: parent.width
                height: width / 0.82

                Loader {
                    objectName: "preview"
                    anchors.fill: parent
                    scale: option.isSelected ? 1 : 0.96
                    Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutBack } }
                    sourceComponent: option.style === "fresh" ? newPreview : classicPreview
                }
                Component {
                    id: newPreview
                    NewPortfolioPreview { animate: option.isSelected }
                }
                Component {
                    id: classicPreview
                    ClassicPortfolioPreview {}
                }
                Rectangle {
                    objectName: "checkBadge"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: -DesignMetrics.w(6)
                    width: DesignMetrics.w(22)
                    height: width
                    radius: width / 2
                    color: AppColors.brandGreen
                    border.width: 2
                    border.color: AppColors.background
                    // The curve overshoots below 0 on the way out; a badge is never mirrored.
                    property real grown: option.isSelected ? 1 : 0
                    Behavior on grown { NumberAnimation { duration: 280; easing.type: Easing.OutBack } }
                    scale: Math.max(0, grown)
                    AppIcon { anchors.centerIn: parent; name: "check"; size: DesignMetrics.w(12); color: "white" }
                }
            }
            Row {
                spacing: DesignMetrics.w(6)
                AppText {
                    objectName: "optionTitle"
                    style: AppTextStyle.text14Bold.poppins
                    color: AppColors.textPrimary
                    text: option.optionTitle
                }
                Rectangle {
                    objectName: "usingNow"
                    visible: option.isCurrent
                    anchors.verticalCenter: parent.verticalCenter
                    width: tag.implicitWidth + DesignMetrics.w(10)
                    height: tag.implicitHeight + DesignMetrics.w(4)
                    radius: height / 2
                    color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
                    AppText {
                        id: tag
                        anchors.centerIn: parent
                        style: AppTextStyle.text10Medium.poppins
                        color: AppColors.brandGreen
                        text: "Using now"
                    }
                }
            }
            AppText {
                width: parent.width
                wrapMode: Text.WordWrap
                style: AppTextStyle.text11Regular.poppins
                color: AppColors.textTertiary
                text: option.description
            }
        }
    }
}
