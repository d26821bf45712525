import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TechnicalEdge

// One Dow kind's rows of the document, a tile each.
EdgeSection {
    id: dowSection

    property var document
    property string kind
    readonly property var rows: document && kind.length > 0 ? document.dowRows(kind) : []

    objectName: "dowSection_" + kind
    icon: "trending-up"
    title: EdgeKit.dowTitle(kind)

    Column {
        width: parent.width
        Repeater {
            model: dowSection.rows
            delegate: Column {
                id: tile
                required property var modelData
                required property int index
                readonly property bool bullish: EdgeKit.dowBullish(modelData.map.kind ?? "")
                readonly property color tone: bullish ? AppColors.gain : AppColors.loss
                readonly property var targets: EdgeKit.dowTargets(dowSection.kind, modelData)
                objectName: "dowTile" + index
                width: parent.width
                spacing: DesignMetrics.w(8)

                Item {
                    visible: tile.index > 0
                    width: parent.width
                    height: DesignMetrics.w(16)
                    Rectangle { anchors.centerIn: parent; width: parent.width; height: 1; color: Qt.alpha(AppColors.border, 0.5) }
                }
                Item {
                    width: parent.width
                    height: badge.height
                    EdgeBadge {
                        id: badge
                        objectName: "dowBadge"
                        text: EdgeKit.dowLabel(tile.modelData.map.kind ?? "")
                        tone: tile.tone
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: DesignMetrics.w(4)
                        AppIcon {
                            objectName: "dowArrow"
                            anchors.verticalCenter: parent.verticalCenter
                            name: tile.bullish ? "trending-up" : "trending-down"
                            size: DesignMetrics.sp(14)
                            color: tile.tone
                        }
                        AppText {
                            text: EdgeKit.signedPct(tile.modelData.map.changePct ?? 0)
                            style: AppTextStyle.base.size(12).weight(700).color(tile.tone)
                        }
                    }
                }
                Row {
                    width: parent.width
                    Repeater {
                        model: EdgeKit.dowMetrics(dowSection.kind, tile.modelData)
                        delegate: Column {
                            required property var modelData
                            width: tile.width / 3
                            spacing: DesignMetrics.w(3)
                            AppText {
                                text: modelData.label.toUpperCase()
                                style: AppTextStyle.base.size(9).weight(500).letterSpacing(0.5).textTertiary
                            }
                            AppText {
                                objectName: "metricValue"
                                width: parent.width - DesignMetrics.w(4)
                                elide: Text.ElideRight
                                text: modelData.value
                                style: AppTextStyle.base.size(13).weight(600).textPrimary
                            }
                        }
                    }
                }
                Column {
                    visible: tile.targets.length > 0
                    width: parent.width
                    spacing: DesignMetrics.w(4)
                    Repeater {
                        model: tile.targets
                        delegate: Item {
                            required property var modelData
                            objectName: "dowTarget"
                            width: tile.width
                            height: pill.height
                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: DesignMetrics.w(6)
                                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "target"; size: DesignMetrics.sp(13); color: AppColors.gain }
                                AppText { text: "Target " + modelData.label; style: AppTextStyle.base.size(11).weight(400).textSecondary }
                            }
                            Row {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: DesignMetrics.w(8)
                                AppText { anchors.verticalCenter: parent.verticalCenter; text: modelData.price; style: AppTextStyle.base.size(12).weight(600).textPrimary }
                                Rectangle {
                                    id: pill
                                    width: upside.width + DesignMetrics.w(12)
                                    height: upside.height + DesignMetrics.w(4)
                                    radius: DesignMetrics.w(8)
                                    color: Qt.alpha(AppColors.gain, 0.14)
                                    AppText { id: upside; anchors.centerIn: parent; text: modelData.upside; style: AppTextStyle.base.size(10).weight(700).color(AppColors.gain) }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
