import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The centred rounded box of a single result line (and an optional second).
Rectangle {
    id: box

    property string text
    property string detail

    height: column.implicitHeight + 2 * DesignMetrics.w(16)
    radius: DesignMetrics.w(12)
    color: AppColors.container
    border.color: AppColors.border

    Column {
        id: column
        anchors.centerIn: parent
        width: box.width - 2 * DesignMetrics.w(16)
        spacing: DesignMetrics.w(6)
        AppText {
            objectName: "resultText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: box.text
            style: AppTextStyle.text16SemiBold.poppins.textPrimary
        }
        AppText {
            objectName: "resultDetail"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: box.detail.length > 0
            text: box.detail
            style: AppTextStyle.text13Regular.poppins.textTertiary
        }
    }
}
