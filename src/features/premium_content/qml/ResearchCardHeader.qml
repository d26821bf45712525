import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.PremiumContent

// A level card's head: the symbol with the live price ("LTP: ", only when
// one is known), the company under it, the research date in a chip
// (none for an empty date).
Item {
    id: header

    property string symbol
    property string name
    property real ltp: 0
    property string date
    property color dateTone: AppColors.brandGreen
    // A glyph on a brand-green tile before the symbol, or none.
    property string icon

    width: parent ? parent.width : 0
    implicitHeight: Math.max(left.implicitHeight, chip.implicitHeight)

    Rectangle {
        id: tile
        objectName: "researchIconTile"
        visible: header.icon !== ""
        anchors.verticalCenter: left.verticalCenter
        width: visible ? DesignMetrics.w(36) : 0
        height: width
        radius: DesignMetrics.w(8)
        color: Qt.alpha(AppColors.brandGreen, 0.1)
        AppIcon { anchors.centerIn: parent; name: header.icon || "info"; size: 18; color: AppColors.brandGreen }
    }
    Column {
        id: left
        x: tile.visible ? tile.width + DesignMetrics.w(10) : 0
        width: parent.width - x - (chip.visible ? chip.width + DesignMetrics.w(8) : 0)
        spacing: DesignMetrics.w(2)
        Row {
            spacing: DesignMetrics.w(6)
            AppText {
                objectName: "researchSymbol"
                text: header.symbol
                style: AppTextStyle.text16Bold.textPrimary
            }
            AppText {
                objectName: "researchLtp"
                anchors.baseline: parent.children[0].baseline
                visible: header.ltp > 0
                text: "LTP: " + DeskFormat.price(header.ltp)
                style: AppTextStyle.base.size(11).weight(500).textSecondary
            }
        }
        AppText {
            width: parent.width
            elide: Text.ElideRight
            text: header.name
            style: AppTextStyle.text12Regular.textSecondary
        }
    }
    ResearchTag {
        id: chip
        anchors.right: parent.right
        visible: header.date !== ""
        text: header.date
        tone: header.dateTone
    }
}
