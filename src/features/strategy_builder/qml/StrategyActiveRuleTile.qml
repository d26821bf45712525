import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// One rule of the strategy being built: "AND" before all but the first, the
// kind's icon, the rule's label over the kind's, and a remove control.
Row {
    id: tile

    property var rule: ({})
    property bool first: true

    signal removeAsked()

    objectName: "activeRuleTile"

    StrategyLook { id: look }

    AppText {
        objectName: "ruleJoiner"
        width: DesignMetrics.w(34)
        anchors.verticalCenter: parent.verticalCenter
        text: tile.first ? "" : "AND"
        style: AppTextStyle.text11Bold.textTertiary
    }
    ScannerPanel {
        width: tile.width - DesignMetrics.w(34)
        Item {
            width: parent.width
            height: Math.max(icon.height, labels.implicitHeight)
            Rectangle {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                width: DesignMetrics.w(32)
                height: width
                radius: DesignMetrics.w(9)
                color: look.tint(look.kindAccent(tile.rule.kindIndex), 0.14)
                AppIcon {
                    anchors.centerIn: parent
                    name: look.kindIcon(tile.rule.kindIndex)
                    size: DesignMetrics.sp(15)
                    color: look.kindAccent(tile.rule.kindIndex)
                }
            }
            Column {
                id: labels
                x: icon.width + DesignMetrics.w(10)
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - remove.width - DesignMetrics.w(6)
                AppText {
                    objectName: "ruleLabel"
                    width: parent.width
                    elide: Text.ElideRight
                    text: tile.rule.label || ""
                    textFormat: Text.PlainText
                    style: AppTextStyle.text13SemiBold.textPrimary
                }
                AppText {
                    width: parent.width
                    elide: Text.ElideRight
                    text: tile.rule.kindLabel || ""
                    style: AppTextStyle.text11Medium.textTertiary
                }
            }
            ToolButton {
                id: remove
                objectName: "removeRule"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: DesignMetrics.w(32)
                height: width
                Accessible.name: "Remove rule"
                contentItem: AppIcon { name: "x"; size: DesignMetrics.sp(16); color: AppColors.textTertiary }
                background: Item {}
                onClicked: tile.removeAsked()
            }
        }
    }
}
