import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme

// The stock's supports and resistances, one row each: the side, the price
// with how often it held (or which anchor it is) and its distance.
MarketScanPanel {
    id: ladder

    property var rows: []

    MarketScanTones { id: tones }

    objectName: "srLadder"

    Column {
        width: (parent ? parent.width : 0)
        Repeater {
            model: ladder.rows
            delegate: Column {
                required property var modelData
                required property int index
                width: (parent ? parent.width : 0)
                Item {
                    visible: index > 0
                    width: (parent ? parent.width : 0)
                    height: visible ? DesignMetrics.w(12) : 0
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: (parent ? parent.width : 0)
                        height: 1
                        color: tones.alpha(AppColors.border, 0.5)
                    }
                }
                Item {
                    objectName: "srRow" + index
                    width: (parent ? parent.width : 0)
                    height: rowColumn.implicitHeight
                    Row {
                        spacing: DesignMetrics.w(10)
                        MarketScanBadge {
                            anchors.verticalCenter: parent.verticalCenter
                            label: modelData.badge
                            tint: tones.app(modelData.tone)
                        }
                        Column {
                            id: rowColumn
                            AppText {
                                text: modelData.price
                                style: AppTextStyle.base.size(14).weight(600).textPrimary
                            }
                            Row {
                                spacing: DesignMetrics.w(4)
                                AppIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: modelData.anchor ? "anchor" : "activity"
                                    size: DesignMetrics.sp(11)
                                    color: AppColors.textTertiary
                                }
                                AppText {
                                    objectName: "srCaption"
                                    text: modelData.caption
                                    style: AppTextStyle.text10Regular.textTertiary
                                }
                            }
                        }
                    }
                    AppText {
                        objectName: "srDistance"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.distance
                        style: AppTextStyle.text12SemiBold.color(tones.app(modelData.tone))
                    }
                }
            }
        }
    }
}
