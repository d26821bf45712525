import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Services

// The all-tools page's categories: "All Tools", then the nine categories
// with their tool counts; nothing is selected while a search runs. One stop
// of the Tab chain: Up and Down move the ringed entry, Enter or Space opens it.
Column {
    id: list
    objectName: "deskServicesCategories"
    property var page: null
    spacing: 2

    // "All Tools" is entry 0, the categories follow.
    readonly property int chosenEntry: page.searching ? -1
                                       : page.section === -1 ? 0 : page.categories.findIndex(c => c.section === page.section) + 1

    activeFocusOnTab: true
    onActiveFocusChanged: if (activeFocus) keys.enter(chosenEntry)
    Keys.onPressed: event => keys.press(event)
    Accessible.role: Accessible.List
    Accessible.name: "Categories"

    DeskListKeys {
        id: keys
        count: 1 + list.page.categories.length
        chooseAction: entry => list.page.select(entry === 0 ? -1 : list.page.categories[entry - 1].section)
    }

    component CategoryRow: DeskHover {
        id: row
        property string title
        property string icon
        property string picture // drawn tinted in the glyph's place when set
        property int count
        property int section
        property int entry: 0
        readonly property bool isSelected: !list.page.searching && list.page.section === section
        readonly property color iconColor: section === 2 ? "#C98F0A" : isSelected ? DeskPalette.brandGreen : DeskPalette.textSecondary
        objectName: "servicesCategory_" + title
        width: list.width
        height: 32
        radius: 7
        selected: isSelected
        selectedColor: DeskPalette.isDark ? "#1FFFFFFF" : "#170F172A"
        tapAction: () => list.page.select(section)
        focusPolicy: Qt.NoFocus
        ringShown: list.activeFocus && keys.current === entry
        accessibleRole: Accessible.ListItem
        accessibleName: title
        Item {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            Item {
                id: glyph
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter
                AppIcon { objectName: "categoryGlyph"; visible: row.picture.length === 0; name: row.icon; size: 16; color: row.iconColor }
                Image {
                    objectName: "categoryPicture"
                    anchors.fill: parent
                    visible: row.picture.length > 0
                    source: visible ? "image://tinted/" + String(row.iconColor).slice(1) + row.picture : ""
                    sourceSize: Qt.size(32, 32)
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                }
            }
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
            required property int index
            entry: index + 1
            title: modelData.title
            icon: modelData.icon
            picture: modelData.picture
            section: modelData.section
            count: modelData.count
        }
    }
}
