import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme

// The company-size sheet's body: where the market cap sits on the size
// scale, how much of it trades freely, and the four figures.
Column {
    id: detail

    property var info: ({})

    MarketScanTones { id: tones }

    spacing: DesignMetrics.w(10)

    MarketScanPanel {
        objectName: "sizeScale"
        width: detail.width
        Column {
            width: (parent ? parent.width : 0)
            spacing: DesignMetrics.w(8)
            Item {
                width: (parent ? parent.width : 0)
                height: scaleTitle.implicitHeight
                MarketScanSectionHeader { id: scaleTitle; icon: "ruler"; text: "SIZE SCALE" }
                AppText {
                    anchors.right: parent.right
                    text: detail.info.marketCapText ?? ""
                    style: AppTextStyle.text12Bold.textPrimary
                }
            }
            MarketLevelPainter {
                width: (parent ? parent.width : 0)
                height: 34
                painter: "sizeScale"
                value: detail.info.marketCap ?? 0
                amberColor: tones.amber
                infoColor: AppColors.info
                brandColor: AppColors.brandGreen
                primaryColor: AppColors.textPrimary
                tickColor: AppColors.border
            }
            Row {
                width: (parent ? parent.width : 0)
                Repeater {
                    model: [{ label: "Small", colour: tones.amber }, { label: "Medium", colour: AppColors.info },
                            { label: "Large", colour: AppColors.brandGreen }]
                    delegate: Item {
                        required property var modelData
                        required property int index
                        width: (parent ? parent.width : 0) / 3
                        height: legend.implicitHeight
                        Row {
                            id: legend
                            anchors.horizontalCenter: index === 1 ? parent.horizontalCenter : undefined
                            anchors.right: index === 2 ? parent.right : undefined
                            spacing: DesignMetrics.w(5)
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: DesignMetrics.w(7); height: width; radius: width / 2
                                color: modelData.colour
                            }
                            AppText { text: modelData.label; style: AppTextStyle.text10Medium.textSecondary }
                        }
                    }
                }
            }
        }
    }

    MarketScanPanel {
        objectName: "floatBreakdown"
        width: detail.width
        Column {
            width: (parent ? parent.width : 0)
            spacing: DesignMetrics.w(8)
            Item {
                width: (parent ? parent.width : 0)
                height: floatTitle.implicitHeight
                MarketScanSectionHeader { id: floatTitle; icon: "chart-pie"; text: "FREELY TRADABLE" }
                AppText {
                    objectName: "floatShare"
                    anchors.right: parent.right
                    text: detail.info.floatShare ?? ""
                    style: AppTextStyle.text13Bold.color(AppColors.brandGreen)
                }
            }
            Row {
                width: (parent ? parent.width : 0)
                height: DesignMetrics.w(12)
                readonly property real total: (detail.info.floatWeight ?? 1) + (detail.info.heldWeight ?? 1)
                Rectangle {
                    width: (parent ? parent.width : 0) * (detail.info.floatWeight ?? 1) / (parent ? parent.total : 0)
                    height: (parent ? parent.height : 0)
                    radius: height / 2
                    color: AppColors.brandGreen
                }
                Rectangle {
                    width: (parent ? parent.width : 0) * (detail.info.heldWeight ?? 1) / (parent ? parent.total : 0)
                    height: (parent ? parent.height : 0)
                    radius: height / 2
                    color: tones.alpha(AppColors.textTertiary, 0.35)
                }
            }
            Item {
                width: (parent ? parent.width : 0)
                height: tradable.implicitHeight
                Row {
                    spacing: DesignMetrics.w(5)
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: DesignMetrics.w(7); height: width; radius: width / 2; color: AppColors.brandGreen }
                    AppText { id: tradable; text: detail.info.tradable ?? ""; style: AppTextStyle.text11Medium.textSecondary }
                }
                Row {
                    anchors.right: parent.right
                    spacing: DesignMetrics.w(5)
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: DesignMetrics.w(7); height: width; radius: width / 2; color: tones.alpha(AppColors.textTertiary, 0.6) }
                    AppText { text: detail.info.held ?? ""; style: AppTextStyle.text11Medium.textSecondary }
                }
            }
        }
    }

    MarketScanPanel {
        width: detail.width
        MarketScanStatGrid {
            width: (parent ? parent.width : 0)
            columns: 2
            stats: detail.info.stats ?? []
        }
    }
}
