import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme

// A whole number between two bounds with a minus and a plus button; the
// button that would cross a bound is disabled.
MarketScanMiniBlock {
    id: block

    property int value: 0
    property int lower: 0
    property int upper: 10
    property var changeAction: null

    Row {
        id: stepRow
        width: parent ? parent.width : 0
        Repeater {
            model: ["minus", "value", "plus"]
            delegate: Item {
                id: stepItem
                required property string modelData
                readonly property bool isButton: modelData !== "value"
                readonly property bool enabledButton: modelData === "minus" ? block.value > block.lower
                                                                            : block.value < block.upper
                objectName: "stepper_" + modelData
                width: isButton ? DesignMetrics.w(30) : stepRow.width - 2 * DesignMetrics.w(30)
                height: DesignMetrics.w(30)
                Rectangle {
                    visible: stepItem.isButton
                    anchors.fill: parent
                    radius: width / 2
                    color: stepItem.enabledButton ? AppColors.surface
                                                : Qt.rgba(AppColors.surface.r, AppColors.surface.g, AppColors.surface.b, 0.5)
                    border.width: 1
                    border.color: AppColors.border
                    AppIcon {
                        anchors.centerIn: parent
                        name: stepItem.isButton ? modelData : "minus"
                        size: DesignMetrics.sp(15)
                        color: stepItem.enabledButton ? AppColors.textPrimary : AppColors.textTertiary
                    }
                }
                AppText {
                    visible: !stepItem.isButton
                    anchors.centerIn: parent
                    text: String(block.value)
                    style: AppTextStyle.text18SemiBold.textPrimary
                }
                TapHandler {
                    enabled: stepItem.isButton && stepItem.enabledButton
                    onTapped: {
                        if (typeof block.changeAction === "function")
                            block.changeAction(modelData === "minus" ? block.value - 1 : block.value + 1)
                    }
                }
            }
        }
    }
}
