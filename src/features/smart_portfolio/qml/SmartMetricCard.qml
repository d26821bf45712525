import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One card of the dashboard header: an icon and label, the value in the
// card's colour, an optional second line and an optional note on what the
// figure assumes.
Rectangle {
    id: card
    property string label
    property string value
    property string subValue
    property string note
    property color tone: AppColors.textPrimary
    property string icon

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(12)
    radius: DesignMetrics.w(12)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Column {
        id: column
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        width: parent.width - 2 * x
        spacing: DesignMetrics.w(4)
        Row {
            width: parent.width
            spacing: DesignMetrics.w(6)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: card.icon; size: DesignMetrics.w(14); color: AppColors.textTertiary }
            AppText {
                width: parent.width - DesignMetrics.w(20)
                elide: Text.ElideRight
                style: AppTextStyle.text11Medium.poppins
                color: AppColors.textTertiary
                text: card.label
            }
        }
        AppText {
            objectName: "metricValue"
            width: parent.width
            elide: Text.ElideRight
            style: AppTextStyle.text14Bold.poppins
            color: card.tone
            text: card.value
        }
        AppText {
            objectName: "metricSub"
            visible: card.subValue !== ""
            style: AppTextStyle.text11Medium.poppins
            color: card.tone
            text: card.subValue
        }
        AppText {
            objectName: "metricNote"
            visible: card.note !== ""
            width: parent.width
            wrapMode: Text.WordWrap
            style: AppTextStyle.text10Regular
            color: AppColors.textTertiary
            text: card.note
        }
    }
}
