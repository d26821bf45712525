import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// Which days the broker data covers ("Data as of 2025-01-05"); takes no
// space when the backend sent no date.
Item {
    id: label

    property var dataDate: null
    readonly property string caption: BIFmt.dataDateRange(dataDate === undefined ? null : dataDate)

    visible: caption.length > 0
    implicitWidth: parent ? parent.width : 343
    implicitHeight: visible ? text.implicitHeight + DesignMetrics.w(2) + DesignMetrics.w(8) : 0

    Row {
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(2)
        width: label.width - 2 * DesignMetrics.w(16)
        spacing: DesignMetrics.w(6)
        AppIcon {
            id: glyph
            anchors.verticalCenter: parent.verticalCenter
            name: "calendar"
            size: DesignMetrics.sp(13)
            color: AppColors.textTertiary
        }
        AppText {
            id: text
            objectName: "dataDateCaption"
            width: parent.width - glyph.width - parent.spacing
            maximumLineCount: 1
            elide: Text.ElideRight
            text: label.caption
            style: AppTextStyle.text12Regular.textTertiary
        }
    }
}
