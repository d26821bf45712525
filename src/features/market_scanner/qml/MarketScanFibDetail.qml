import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme

// The Fibonacci sheet's body: trend, move size and distance, then the levels
// with the nearest one marked.
Column {
    id: detail

    property var info: ({})

    readonly property var lines: info.lines ?? []

    MarketScanTones { id: tones }

    spacing: DesignMetrics.w(10)

    MarketScanPanel {
        width: detail.width
        MarketScanStatGrid {
            width: (parent ? parent.width : 0)
            columns: 3
            stats: detail.info.stats ?? []
        }
    }
    MarketScanPanel {
        objectName: "fibLevels"
        visible: detail.lines.length > 0
        width: detail.width
        Column {
            width: (parent ? parent.width : 0)
            Repeater {
                model: detail.lines
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: (parent ? parent.width : 0)
                    Rectangle {
                        visible: index > 0
                        width: (parent ? parent.width : 0)
                        height: visible ? 1 : 0
                        color: tones.alpha(AppColors.border, 0.5)
                    }
                    Rectangle {
                        id: fibLine
                        objectName: "fibLine" + index
                        readonly property color tone: modelData.nearest ? AppColors.brandGreen : AppColors.textSecondary
                        width: (parent ? parent.width : 0)
                        height: DesignMetrics.w(40)
                        radius: DesignMetrics.w(10)
                        color: modelData.nearest ? tones.alpha(AppColors.brandGreen, 0.08) : "transparent"
                        Row {
                            x: DesignMetrics.w(6)
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: DesignMetrics.w(10)
                            Rectangle {
                                width: DesignMetrics.w(46)
                                height: DesignMetrics.w(22)
                                radius: DesignMetrics.w(7)
                                color: tones.alpha(fibLine.tone, 0.13)
                                AppText {
                                    anchors.centerIn: parent
                                    text: modelData.label
                                    style: AppTextStyle.text11Bold.color(fibLine.tone)
                                }
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.price
                                style: AppTextStyle.base.size(14).weight(600).textPrimary
                            }
                        }
                        AppIcon {
                            visible: modelData.nearest
                            anchors.right: parent.right
                            anchors.rightMargin: DesignMetrics.w(8)
                            anchors.verticalCenter: parent.verticalCenter
                            name: "target"
                            size: DesignMetrics.sp(15)
                            color: AppColors.brandGreen
                        }
                    }
                }
            }
        }
    }
}
