import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.TrendingStocks

// One figure of the pulse card: a text, or an amount counting up in rupees.
Rectangle {
    id: stat

    property string icon
    property string label
    property string value: "-"
    property string caption
    property real amount: 0
    property bool counts: false

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(10)
    radius: DesignMetrics.w(12)
    color: "transparent"
    border.color: AppColors.border

    Column {
        id: column
        x: DesignMetrics.w(10)
        y: DesignMetrics.w(10)
        width: parent.width - 2 * DesignMetrics.w(10)
        spacing: DesignMetrics.w(4)
        Row {
            spacing: DesignMetrics.w(4)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: stat.icon; size: DesignMetrics.sp(12); color: AppColors.textTertiary }
            AppText { text: stat.label; style: AppTextStyle.text11Medium.textTertiary }
        }
        AppText {
            objectName: "statValue"
            visible: !stat.counts
            width: parent.width
            text: stat.value === "" ? "-" : stat.value
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            style: AppTextStyle.base.size(15).weight(600).textPrimary
        }
        ScannerCountUp {
            objectName: "statAmount"
            visible: stat.counts
            value: stat.amount
            format: n => DeskFormat.rupees(n)
            style: AppTextStyle.base.size(15).weight(600).textPrimary
        }
        AppText {
            visible: stat.caption !== ""
            width: parent.width
            text: stat.caption
            elide: Text.ElideRight
            maximumLineCount: 1
            style: AppTextStyle.text11Regular.textSecondary
        }
    }
}
