import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The result rows of a form ({label, value, tone}), label left and value
// right, thin dividers between. "emphasis" is larger bold brand green; "gain"
// and "loss" bold in their colours.
Rectangle {
    id: card

    property var rows: []

    height: column.implicitHeight + 2 * DesignMetrics.w(8)
    radius: DesignMetrics.w(12)
    color: AppColors.container
    border.color: AppColors.border

    function valueStyle(tone) {
        switch (tone) {
        case "emphasis": return AppTextStyle.text18Bold.poppins.color(AppColors.brandGreen)
        case "gain": return AppTextStyle.text14Bold.poppins.color(AppColors.gain)
        case "loss": return AppTextStyle.text14Bold.poppins.color(AppColors.loss)
        default: return AppTextStyle.text14SemiBold.poppins.textPrimary
        }
    }

    Column {
        id: column
        y: DesignMetrics.w(8)
        x: DesignMetrics.w(14)
        width: card.width - 2 * DesignMetrics.w(14)
        Repeater {
            model: card.rows
            delegate: Column {
                required property var modelData
                required property int index
                width: column.width
                Rectangle { width: parent.width; height: 1; color: AppColors.border; visible: index > 0 }
                Item {
                    objectName: "resultRow_" + modelData.label
                    property string value: modelData.value
                    property string tone: modelData.tone
                    width: parent.width
                    height: DesignMetrics.w(42)
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.55
                        wrapMode: Text.Wrap
                        text: modelData.label
                        style: AppTextStyle.text14Regular.poppins.textSecondary
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.right: parent.right
                        text: modelData.value
                        style: card.valueStyle(modelData.tone)
                    }
                }
            }
        }
    }
}
