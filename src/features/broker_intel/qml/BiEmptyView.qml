import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// Nothing to list: the data's date (when given), the inbox and the sentence.
Column {
    id: view
    objectName: "biEmpty"

    property string text
    property var dataDate: null

    spacing: DesignMetrics.w(10)
    width: parent ? parent.width : 343

    BIDataDateLabel { width: parent.width; dataDate: view.dataDate }
    AppIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "inbox"
        size: DesignMetrics.sp(40)
        color: AppColors.textTertiary
    }
    AppText {
        objectName: "biEmptyText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: view.text
        style: AppTextStyle.base.size(13).textSecondary
    }
}
