import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.MarketScanner

// The stock's pivot levels top to bottom beside a rail with the price on it,
// after the next resistance and support; a note when it has none.
Column {
    id: ladder

    property var info: ({})

    readonly property var levels: info.levels ?? []

    MarketScanTones { id: tones }

    spacing: DesignMetrics.w(10)

    MarketScanPanel {
        objectName: "pivotNote"
        visible: (ladder.info.note ?? "").length > 0
        width: ladder.width
        Row {
            width: (parent ? parent.width : 0)
            spacing: DesignMetrics.w(8)
            AppIcon { name: "info"; size: DesignMetrics.sp(15); color: AppColors.textSecondary }
            AppText {
                width: (parent ? parent.width : 0) - DesignMetrics.w(23)
                wrapMode: Text.WordWrap
                text: ladder.info.note ?? ""
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
    }

    Row {
        id: context
        objectName: "pivotContext"
        visible: ladder.info.resistance !== undefined || ladder.info.support !== undefined
        width: ladder.width
        spacing: DesignMetrics.w(8)
        readonly property var tiles: [ladder.info.resistance ? { title: "Next resistance", tone: "loss", icon: "arrow-up-to-line", level: ladder.info.resistance } : null,
                                      ladder.info.support ? { title: "Next support", tone: "gain", icon: "arrow-down-to-line", level: ladder.info.support } : null]
                                     .filter(t => t !== null)
        Repeater {
            model: context.tiles
            delegate: Rectangle {
                id: contextTile
                required property var modelData
                readonly property color tint: tones.app(modelData.tone)
                width: (ladder.width - (context.tiles.length - 1) * context.spacing) / context.tiles.length
                height: tileColumn.implicitHeight + 2 * DesignMetrics.w(10)
                radius: DesignMetrics.w(12)
                color: tones.alpha(tint, 0.08)
                border.width: 1
                border.color: tones.alpha(tint, 0.22)
                Column {
                    id: tileColumn
                    x: DesignMetrics.w(10)
                    y: DesignMetrics.w(10)
                    width: (parent ? parent.width : 0) - 2 * DesignMetrics.w(10)
                    Row {
                        spacing: DesignMetrics.w(4)
                        AppIcon { name: modelData.icon; size: DesignMetrics.sp(12); color: AppColors.textTertiary }
                        AppText { text: modelData.title; style: AppTextStyle.text10Medium.textTertiary }
                    }
                    AppText {
                        objectName: "context_" + modelData.level.label
                        width: (parent ? parent.width : 0)
                        text: modelData.level.label + "  " + modelData.level.away
                        style: AppTextStyle.text13Bold.color(contextTile.tint)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }

    MarketScanPanel {
        objectName: "pivotLevels"
        visible: ladder.levels.length > 0
        width: ladder.width
        Item {
            width: (parent ? parent.width : 0)
            height: DesignMetrics.w(30) * ladder.levels.length
            MarketLevelPainter {
                width: 26
                height: (parent ? parent.height : 0)
                painter: "pivotRail"
                levels: ladder.levels
                marker: ladder.info.marker ?? null
                gainColor: AppColors.gain
                lossColor: AppColors.loss
                brandColor: AppColors.brandGreen
                secondaryColor: AppColors.textSecondary
                primaryColor: AppColors.textPrimary
                borderColor: AppColors.border
            }
            Column {
                x: 26 + DesignMetrics.w(8)
                width: (parent ? parent.width : 0) - x
                Repeater {
                    model: ladder.levels
                    delegate: Item {
                        required property var modelData
                        objectName: "level_" + modelData.label
                        width: (parent ? parent.width : 0)
                        height: DesignMetrics.w(30)
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: DesignMetrics.w(8)
                            Rectangle {
                                width: DesignMetrics.w(34)
                                height: DesignMetrics.w(22)
                                radius: DesignMetrics.w(7)
                                color: tones.alpha(tones.app(modelData.tone), 0.14)
                                AppText {
                                    anchors.centerIn: parent
                                    text: modelData.label
                                    style: AppTextStyle.text11Bold.color(tones.app(modelData.tone))
                                }
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.priceText
                                style: AppTextStyle.base.size(14).weight(600).textPrimary
                            }
                        }
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: DesignMetrics.w(6)
                            Rectangle {
                                objectName: "nearestPill"
                                visible: modelData.nearest
                                anchors.verticalCenter: parent.verticalCenter
                                width: nearestText.implicitWidth + 2 * DesignMetrics.w(7)
                                height: nearestText.implicitHeight + 2 * DesignMetrics.w(2)
                                radius: height / 2
                                color: tones.alpha(AppColors.brandGreen, 0.14)
                                AppText {
                                    id: nearestText
                                    anchors.centerIn: parent
                                    text: "NEAREST"
                                    style: AppTextStyle.text10Bold.color(AppColors.brandGreen).letterSpacing(0.5)
                                }
                            }
                            AppText {
                                visible: modelData.away.length > 0
                                width: DesignMetrics.w(52)
                                anchors.verticalCenter: parent.verticalCenter
                                horizontalAlignment: Text.AlignRight
                                text: modelData.away
                                style: AppTextStyle.text11Medium.textTertiary
                            }
                        }
                    }
                }
            }
        }
    }
}
