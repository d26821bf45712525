import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A tile of the summary card that opens a stock: icon, label, value, chevron.
Rectangle {
    id: pick

    property string icon
    property string label
    property string value
    property var tapAction: null

    signal selectionClick()

    implicitHeight: row.implicitHeight + 2 * DesignMetrics.w(10)
    radius: DesignMetrics.w(10)
    color: AppColors.background
    border.width: 1
    border.color: AppColors.border

    Row {
        id: row
        x: DesignMetrics.w(10)
        anchors.verticalCenter: parent.verticalCenter
        width: pick.width - 2 * x
        spacing: DesignMetrics.w(8)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: pick.icon
            size: DesignMetrics.sp(16)
            color: AppColors.brandGreen
        }
        Column {
            width: row.width - DesignMetrics.sp(16) - DesignMetrics.sp(14) - 2 * row.spacing
            AppText {
                width: parent.width
                elide: Text.ElideRight
                text: pick.label
                style: AppTextStyle.base.size(11).textSecondary
            }
            AppText {
                objectName: "pickValue"
                width: parent.width
                maximumLineCount: 1
                // Half a phone's card: the amount shrinks rather than end in "…".
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: pick.value
                style: AppTextStyle.base.size(13).weight(600).textPrimary
            }
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-right"
            size: DesignMetrics.sp(14)
            color: AppColors.textTertiary
        }
    }
    ExclusiveTap {
        onTapped: {
            pick.selectionClick()
            if (pick.tapAction)
                pick.tapAction()
        }
    }
}
