import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.CandlestickScanner

// The day's candles are still forming: how far the session has run.
Rectangle {
    id: banner

    property string sessionLabel
    property var progress: null

    readonly property color amber: "#C98F0A"

    objectName: "formingBanner"
    implicitHeight: body.implicitHeight + 2 * DesignMetrics.w(10)
    radius: DesignMetrics.w(12)
    color: Qt.alpha(amber, 0.08)
    border.color: Qt.alpha(amber, 0.22)
    border.width: 1

    AppIcon {
        id: clockIcon
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(10)
        name: "hourglass"
        size: DesignMetrics.sp(15)
        color: banner.amber
    }
    Column {
        id: body
        x: clockIcon.x + clockIcon.width + DesignMetrics.w(9)
        y: DesignMetrics.w(10)
        width: banner.width - x - DesignMetrics.w(12)
        AppText {
            text: "Still forming"
            style: AppTextStyle.base.size(12).weight(600).textPrimary
        }
        Item { width: 1; height: DesignMetrics.w(3) }
        AppText {
            objectName: "formingLine"
            width: parent.width
            wrapMode: Text.WordWrap
            text: CandleWords.formingLine(banner.sessionLabel)
            style: AppTextStyle.base.size(11).height(1.35).textSecondary
        }
        Item { width: 1; height: DesignMetrics.w(8); visible: bar.visible }
        Rectangle {
            id: bar
            visible: banner.progress !== null && banner.progress !== undefined
            width: parent.width
            height: DesignMetrics.w(3)
            radius: height / 2
            color: Qt.alpha(banner.amber, 0.18)
            Rectangle {
                width: parent.width * Math.max(0, Math.min(1, Number(banner.progress)))
                height: parent.height
                radius: height / 2
                color: banner.amber
            }
        }
    }
}
