import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.TargetAlerts

// One stock's alerts: the symbol in a pill beside the name of its first
// alert, then one row per alert with its type, hit counter, bell, delete
// and level chips. A tap elsewhere on a row edits it.
Rectangle {
    id: card
    objectName: "alertGroup"

    property var group: ({ symbol: "", stockName: "", alerts: [] })
    signal edit(var alert)
    signal toggle(var alert)
    signal remove(var alert)

    implicitHeight: content.implicitHeight + DesignMetrics.w(24)
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.color: AppColors.border

    Column {
        id: content
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        width: card.width - 2 * x
        spacing: DesignMetrics.w(10)

        Row {
            width: parent.width
            spacing: DesignMetrics.w(8)
            Rectangle {
                width: pillText.implicitWidth + DesignMetrics.w(16)
                height: pillText.implicitHeight + DesignMetrics.w(6)
                radius: DesignMetrics.w(8)
                color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
                AppText {
                    id: pillText
                    objectName: "groupSymbol"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: card.group.symbol
                    style: AppTextStyle.text14SemiBold.poppins
                    color: AppColors.brandGreen
                }
            }
            AppText {
                objectName: "groupName"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - pillText.implicitWidth - DesignMetrics.w(24)
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
                text: card.group.stockName
                style: AppTextStyle.text12Regular.textSecondary
            }
        }

        Repeater {
            model: card.group.alerts
            delegate: Item {
                id: row
                required property var modelData
                readonly property var alert: modelData
                readonly property bool isTarget: alert.alertType === "target"
                readonly property color tone: isTarget ? AppColors.gain : AppColors.loss
                objectName: "alertRow"
                width: content.width
                implicitHeight: rowColumn.implicitHeight

                MouseArea { objectName: "alertRowTap"; anchors.fill: parent; onClicked: card.edit(row.alert) }

                Column {
                    id: rowColumn
                    width: parent.width
                    spacing: DesignMetrics.w(8)
                    Item {
                        width: parent.width
                        height: DesignMetrics.w(32)
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: DesignMetrics.w(6)
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: row.isTarget ? "trending-up" : "trending-down"
                                size: DesignMetrics.sp(14)
                                color: row.tone
                            }
                            AppText {
                                objectName: "alertType"
                                text: row.alert.typeLabel
                                style: AppTextStyle.text14SemiBold
                                color: row.tone
                            }
                        }
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: DesignMetrics.w(6)
                            AppText {
                                objectName: "hitCounter"
                                visible: row.alert.totalLevels > 0
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.alert.triggeredCount + "/" + row.alert.totalLevels + " hit"
                                style: AppTextStyle.text12Regular.textSecondary
                            }
                            Rectangle {
                                objectName: "alertBell"
                                readonly property bool on: row.alert.enabled
                                width: DesignMetrics.w(32)
                                height: width
                                radius: width / 2
                                color: on ? AppColors.withOpacityFactor(row.tone, 0.14) : "transparent"
                                AppIcon {
                                    anchors.centerIn: parent
                                    name: parent.on ? "bell" : "bell-off"
                                    size: DesignMetrics.sp(16)
                                    color: parent.on ? row.tone : AppColors.textSecondary
                                }
                                MouseArea { anchors.fill: parent; onClicked: card.toggle(row.alert) }
                            }
                            Item {
                                objectName: "alertDelete"
                                width: DesignMetrics.w(32)
                                height: width
                                AppIcon {
                                    anchors.centerIn: parent
                                    name: "trash-2"
                                    size: DesignMetrics.sp(16)
                                    color: AppColors.loss
                                }
                                MouseArea { anchors.fill: parent; onClicked: card.remove(row.alert) }
                            }
                        }
                    }
                    Flow {
                        width: parent.width
                        spacing: DesignMetrics.w(6)
                        visible: row.alert.totalLevels > 0
                        Repeater {
                            model: row.alert.levels
                            delegate: Rectangle {
                                required property var modelData
                                objectName: "levelChip"
                                readonly property string label: modelData.label + " " + modelData.priceText
                                width: chipRow.implicitWidth + DesignMetrics.w(14)
                                height: chipRow.implicitHeight + DesignMetrics.w(8)
                                radius: DesignMetrics.w(8)
                                color: modelData.triggered ? AppColors.withOpacityFactor(row.tone, 0.12) : AppColors.surface
                                border.color: modelData.triggered ? row.tone : AppColors.border
                                Row {
                                    id: chipRow
                                    anchors.centerIn: parent
                                    spacing: DesignMetrics.w(4)
                                    AppIcon {
                                        visible: modelData.triggered
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: "check"
                                        size: DesignMetrics.sp(12)
                                        color: row.tone
                                    }
                                    AppText {
                                        text: modelData.label + "  " + modelData.priceText
                                        style: AppTextStyle.text12Regular
                                        color: modelData.triggered ? row.tone : AppColors.textPrimary
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
