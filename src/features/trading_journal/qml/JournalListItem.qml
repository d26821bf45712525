import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One journal of the list: avatar, symbol, status and the alert bell, the
// title (or company name), the position figures, the first target and stop,
// and when it was updated. A tap opens the detail sheet; a swipe towards the
// end asks to delete, one towards the start opens the editor; a swipe never
// removes the card.
Item {
    id: card
    objectName: "journalCard"

    required property var row
    signal opened()
    signal deleteAsked()
    signal editAsked()

    readonly property color statusColor: look.color(row.statusIndex)
    implicitHeight: panel.implicitHeight

    JournalStatusLook { id: look }

    Rectangle {
        anchors.fill: parent
        radius: DesignMetrics.w(14)
        color: panel.x > 0 ? AppColors.danger : AppColors.info
        visible: panel.x !== 0
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            x: panel.x > 0 ? DesignMetrics.w(20) : parent.width - width - DesignMetrics.w(20)
            name: panel.x > 0 ? "trash-2" : "pencil"
            size: DesignMetrics.sp(22)
            color: "white"
        }
    }

    Rectangle {
        id: panel
        width: parent.width
        implicitHeight: body.implicitHeight + DesignMetrics.w(28)
        radius: DesignMetrics.w(14)
        color: AppColors.surface
        border.color: AppColors.border

        Behavior on x { enabled: !drag.active; NumberAnimation { duration: 180 } }

        DragHandler {
            id: drag
            yAxis.enabled: false
            xAxis.minimum: -card.width * 0.4
            xAxis.maximum: card.width * 0.4
            onActiveChanged: {
                if (active)
                    return
                const moved = panel.x
                panel.x = 0
                if (moved > card.width * 0.25)
                    card.deleteAsked()
                else if (moved < -card.width * 0.25)
                    card.editAsked()
            }
        }
        TapHandler { onTapped: card.opened() }

        ColumnLayout {
            id: body
            x: DesignMetrics.w(14)
            y: DesignMetrics.w(14)
            width: parent.width - 2 * x
            spacing: DesignMetrics.w(12)

            RowLayout {
                spacing: DesignMetrics.w(10)
                Rectangle {
                    Layout.preferredWidth: DesignMetrics.w(40)
                    Layout.preferredHeight: DesignMetrics.w(40)
                    radius: width / 2
                    color: Qt.alpha(card.statusColor, 0.15)
                    AppText {
                        anchors.centerIn: parent
                        text: card.row.avatar
                        textFormat: Text.PlainText
                        style: AppTextStyle.text14Bold
                        color: card.statusColor
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: DesignMetrics.w(2)
                    RowLayout {
                        spacing: DesignMetrics.w(6)
                        AppText {
                            objectName: "symbol"
                            text: card.row.stockSymbol
                            textFormat: Text.PlainText
                            style: AppTextStyle.text16Bold.textPrimary
                        }
                        Rectangle {
                            objectName: "statusBadge"
                            implicitWidth: badge.implicitWidth + DesignMetrics.w(12)
                            implicitHeight: badge.implicitHeight + DesignMetrics.w(4)
                            radius: height / 2
                            color: Qt.alpha(card.statusColor, 0.15)
                            AppText {
                                id: badge
                                anchors.centerIn: parent
                                text: card.row.statusLabel
                                style: AppTextStyle.text11SemiBold
                                color: card.statusColor
                            }
                        }
                        AppIcon {
                            objectName: "alertBell"
                            visible: card.row.showBell
                            name: "bell-ring"
                            size: DesignMetrics.sp(14)
                            color: AppColors.brandGreen
                            Accessible.name: "Price alerts on"
                        }
                    }
                    AppText {
                        objectName: "subtitle"
                        Layout.fillWidth: true
                        text: card.row.subtitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                }
            }

            RowLayout {
                spacing: DesignMetrics.w(8)
                InfoTile { label: "Total Qty"; value: card.row.totalQty }
                InfoTile { label: "Capital"; value: card.row.capital; valueColor: AppColors.brandGreen }
                InfoTile { label: "WACC"; value: card.row.wacc }
            }
            RowLayout {
                visible: card.row.hasLevels
                spacing: DesignMetrics.w(8)
                InfoTile { visible: card.row.firstTarget !== ""; label: "First Target"; value: card.row.firstTarget; valueColor: AppColors.gain }
                InfoTile { visible: card.row.stopLoss !== ""; label: "Stop Loss"; value: card.row.stopLoss; valueColor: AppColors.loss }
                Item { Layout.fillWidth: true }
            }
            AppText {
                Layout.alignment: Qt.AlignRight
                text: card.row.updated
                style: AppTextStyle.text10Regular.textTertiary
            }
        }
    }

    component InfoTile: ColumnLayout {
        property string label
        property string value
        property color valueColor: AppColors.textPrimary
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: DesignMetrics.w(2)
        AppText { text: parent.label; style: AppTextStyle.text10Regular.textTertiary }
        AppText { text: parent.value; style: AppTextStyle.text13SemiBold; color: parent.valueColor }
    }
}
