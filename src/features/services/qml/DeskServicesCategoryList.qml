import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Services

// The all-tools page's categories: "All Tools", then the nine categories
// with their tool counts; nothing is selected while a search runs.
Column {
    id: list
    property var page: null
    spacing: 2

    component CategoryRow: DeskHover {
        id: row
        property string title
        property string icon
        property int count
        property int section
        readonly property bool isSelected: !list.page.searching && list.page.section === section
        readonly property color iconColor: section === 2 ? "#C98F0A" : isSelected ? DeskPalette.brandGreen : DeskPalette.textSecondary
        objectName: "servicesCategory_" + title
        width: list.width
        height: 32
        radius: 7
        selected: isSelected
        selectedColor: DeskPalette.isDark ? "#1FFFFFFF" : "#170F172A"
        tapAction: () => list.page.select(section)
        Accessible.role: Accessible.Button
        Accessible.name: title
        Item {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            AppIcon { id: glyph; anchors.verticalCenter: parent.verticalCenter; name: row.icon; size: 16; color: row.iconColor }
            AppText {
                anchors.left: glyph.right
                anchors.leftMargin: 10
                anchors.right: countText.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: row.title
                elide: Text.ElideRight
                maximumLineCount: 1
                style: row.isSelected ? DeskText.body.weight(600) : DeskText.body.weight(500).color(DeskPalette.textSecondary)
            }
            AppText {
                id: countText
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.count
                style: DeskText.numberSmall.size(11.5).weight(500).color(row.isSelected ? DeskPalette.textSecondary : DeskPalette.textMuted)
            }
        }
    }

    CategoryRow { title: "All Tools"; icon: "layout-dashboard"; section: -1; count: DeskToolCatalog.totalTools(list.page.pinned) }
    AppText {
        topPadding: 10
        bottomPadding: 4
        leftPadding: 10
        text: "Categories"
        style: DeskText.overline.weight(600).color(DeskPalette.textSecondary)
    }
    Repeater {
        model: list.page.categories
        CategoryRow {
            required property var modelData
            title: modelData.title
            icon: modelData.icon
            section: modelData.section
            count: modelData.count
        }
    }
}
