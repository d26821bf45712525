import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// One holding of a segment in the list layout.
AbstractButton {
    id: card
    objectName: "pv2Holding_" + holding.symbol

    property var holding: ({})
    property color accent: "#009E72"
    readonly property color profitColor: holding.profitUp ? AppColors.gain : AppColors.loss
    readonly property color dayColor: holding.dayUp ? AppColors.gain : AppColors.loss

    signal opened(var holding)
    signal quickActions(var holding)

    Accessible.role: Accessible.Button
    Accessible.name: holding.symbol + ", " + holding.pnlText
    focusPolicy: Qt.StrongFocus
    implicitHeight: body.implicitHeight + 2 * DesignMetrics.w(14)
    onClicked: opened(holding)
    onPressAndHold: quickActions(holding)

    background: Rectangle {
        radius: DesignMetrics.w(18)
        color: card.down ? AppColors.container : AppColors.card
        border.width: card.visualFocus ? 2 : 1
        border.color: card.visualFocus ? card.accent : AppColors.border
    }
    contentItem: Item {
        Column {
            id: body
            x: DesignMetrics.w(14) - card.leftPadding
            y: DesignMetrics.w(14) - card.topPadding
            width: card.width - 2 * DesignMetrics.w(14)
            spacing: DesignMetrics.w(10)
            Item {
                width: parent.width
                height: DesignMetrics.w(40)
                Rectangle {
                    id: avatar
                    width: DesignMetrics.w(40)
                    height: width
                    radius: DesignMetrics.w(12)
                    color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.14)
                    AppText {
                        objectName: "avatarText"
                        anchors.centerIn: parent
                        style: AppTextStyle.text13SemiBold.poppins
                        color: card.accent
                        text: card.holding.avatar || ""
                    }
                }
                Column {
                    anchors.left: avatar.right
                    anchors.leftMargin: DesignMetrics.w(10)
                    anchors.right: pill.left
                    anchors.rightMargin: DesignMetrics.w(8)
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        width: parent.width
                        elide: Text.ElideRight
                        style: AppTextStyle.text14Medium.poppins
                        color: AppColors.textPrimary
                        text: card.holding.symbol || ""
                    }
                    AppText {
                        width: parent.width
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        style: AppTextStyle.text11Regular.poppins
                        color: AppColors.textSecondary
                        text: card.holding.name || ""
                    }
                }
                Rectangle {
                    id: pill
                    objectName: "pnlPill"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: pillRow.implicitWidth + DesignMetrics.w(14)
                    height: DesignMetrics.w(24)
                    radius: height / 2
                    color: Qt.rgba(card.profitColor.r, card.profitColor.g, card.profitColor.b, 0.12)
                    Row {
                        id: pillRow
                        anchors.centerIn: parent
                        spacing: DesignMetrics.w(3)
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: card.holding.percentUp ? "trending-up" : "trending-down"
                            size: DesignMetrics.w(12)
                            color: card.profitColor
                        }
                        AppText {
                            objectName: "percentText"
                            anchors.verticalCenter: parent.verticalCenter
                            style: AppTextStyle.text11SemiBold.poppins
                            color: card.profitColor
                            text: card.holding.percentText || ""
                        }
                    }
                }
            }
            Row {
                width: parent.width
                Pv2Stat { width: parent.width / 4; label: "Units"; value: card.holding.unitsText || "" }
                Pv2Stat { width: parent.width / 4; label: "Avg cost"; value: card.holding.waccText || "" }
                Pv2Stat {
                    objectName: "ltpStat"
                    width: parent.width / 4
                    label: "LTP"
                    value: card.holding.ltpText || ""
                    valueColor: card.holding.hasLivePrice ? card.dayColor : AppColors.textPrimary
                    icon: card.holding.hasLivePrice ? (card.holding.dayUp ? "trending-up" : "trending-down") : ""
                    iconColor: card.dayColor
                }
                Pv2Stat { width: parent.width / 4; label: "Value"; value: card.holding.valueCompact || ""; alignEnd: true }
            }
            Rectangle { width: parent.width; height: 1; color: AppColors.divider }
            Item {
                width: parent.width
                height: pnl.implicitHeight
                AppText { style: AppTextStyle.text12Regular.poppins; color: AppColors.textSecondary; text: "P&L" }
                AppText {
                    id: pnl
                    objectName: "pnlText"
                    anchors.right: parent.right
                    style: AppTextStyle.text13SemiBold.poppins
                    color: card.profitColor
                    text: card.holding.pnlText || ""
                }
            }
        }
    }
}
