import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// One holding of a segment in the grid layout.
AbstractButton {
    id: tile
    objectName: "pv2Tile_" + holding.symbol

    property var holding: ({})
    property color accent: "#009E72"
    readonly property color profitColor: holding.profitUp ? AppColors.gain : AppColors.loss

    signal opened(var holding)
    signal quickActions(var holding)

    Accessible.role: Accessible.Button
    Accessible.name: holding.symbol + ", " + holding.percentText
    focusPolicy: Qt.StrongFocus
    onClicked: opened(holding)
    onPressAndHold: quickActions(holding)

    background: Rectangle {
        radius: DesignMetrics.w(16)
        color: tile.down ? AppColors.container : AppColors.card
        border.width: tile.visualFocus ? 2 : 1
        border.color: tile.visualFocus ? tile.accent : AppColors.border
    }
    contentItem: Item {
        Column {
            x: DesignMetrics.w(12) - tile.leftPadding
            y: DesignMetrics.w(12) - tile.topPadding
            width: tile.width - 2 * DesignMetrics.w(12)
            spacing: DesignMetrics.w(6)
            Row {
                width: parent.width
                spacing: DesignMetrics.w(8)
                Rectangle {
                    width: DesignMetrics.w(28)
                    height: width
                    radius: DesignMetrics.w(8)
                    color: Qt.rgba(tile.accent.r, tile.accent.g, tile.accent.b, 0.14)
                    AppText {
                        objectName: "tileInitial"
                        anchors.centerIn: parent
                        style: AppTextStyle.text13SemiBold.poppins
                        color: tile.accent
                        text: tile.holding.initial || "?"
                    }
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - DesignMetrics.w(36)
                    elide: Text.ElideRight
                    style: AppTextStyle.text13SemiBold.poppins
                    color: AppColors.textPrimary
                    text: tile.holding.symbol || ""
                }
            }
            AppText { style: AppTextStyle.text10Medium.poppins; color: AppColors.textTertiary; text: "Value" }
            AppText {
                objectName: "tileValue"
                width: parent.width
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                style: AppTextStyle.text16SemiBold.poppins
                color: AppColors.textPrimary
                text: tile.holding.valueText || ""
            }
            Item {
                width: parent.width
                height: units.implicitHeight
                AppText {
                    objectName: "tilePercent"
                    style: AppTextStyle.text11SemiBold.poppins
                    color: tile.profitColor
                    text: tile.holding.percentText || ""
                }
                AppText {
                    id: units
                    anchors.right: parent.right
                    style: AppTextStyle.text11Regular.poppins
                    color: AppColors.textSecondary
                    text: (tile.holding.unitsText || "") + " u"
                }
            }
        }
    }
}
