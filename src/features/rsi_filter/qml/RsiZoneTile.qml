import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.RsiFilter

// One zone to pick: its icon and radio ring, the headline and the name.
Rectangle {
    id: tile

    property var zone: ({})
    property bool selected: false
    readonly property color tone: RsiKit.zoneColor(zone.key, AppColors.isDark)
    readonly property string icon: ({ overbought: "flame", bullish_zone: "trending-up", bearish_zone: "trending-down",
                                      oversold: "snowflake" })[zone.key] ?? "gauge"

    signal tapped()

    objectName: "rsiZone_" + zone.key
    implicitHeight: content.implicitHeight + DesignMetrics.w(24)
    radius: DesignMetrics.w(14)
    color: selected ? Qt.alpha(tone, 0.12) : AppColors.card
    border.color: selected ? Qt.alpha(tone, 0.7) : AppColors.border
    border.width: selected ? 1.4 : 1
    scale: selected ? 1.015 : 1
    Behavior on color { ColorAnimation { duration: 220; easing.type: Easing.OutCubic } }
    Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }

    Column {
        id: content
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        width: parent.width - 2 * x
        spacing: DesignMetrics.w(8)
        Item {
            width: parent.width
            height: box.height
            RsiIconBox { id: box; icon: tile.icon; tone: tile.tone }
            RsiRadioDot { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                          selected: tile.selected; tone: tile.tone }
        }
        AppText {
            width: parent.width
            elide: Text.ElideRight
            text: tile.zone.headline ?? ""
            style: AppTextStyle.text14SemiBold.textPrimary
        }
        AppText {
            width: parent.width
            elide: Text.ElideRight
            text: tile.zone.friendlyName ?? ""
            style: AppTextStyle.text12Regular.textSecondary
        }
    }
    MouseArea { anchors.fill: parent; onClicked: tile.tapped() }
}
