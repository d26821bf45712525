import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.Services

// The all-tools page's main pane: all categories, one category or the
// search results, as centred blocks of square tiles.
Flickable {
    id: grid
    objectName: "servicesGrid"

    property var page: null
    readonly property var metrics: DeskToolCatalog.grid(width)
    // [{section, title, items}] of what is shown.
    readonly property var groups: {
        if (page.searching)
            return DeskToolCatalog.searchGroups(page.q)
        if (page.category)
            return page.categories.filter(c => c.section === page.section)
        return page.categories.filter(c => c.items.length > 0)
    }
    readonly property bool oneCategory: !page.searching && page.category !== null
    // Another view (all tools, a category, the search) fades in.
    readonly property string viewKey: page.searching ? "search" : page.category ? "section-" + page.section : "all"
    readonly property alias fade: fadeIn
    onViewKeyChanged: fadeIn.restart()
    NumberAnimation {
        id: fadeIn
        target: column
        property: "opacity"
        from: 0
        to: 1
        duration: 120
        easing.type: Easing.OutCubic
    }

    clip: true
    contentWidth: width
    contentHeight: column.height + 32
    boundsBehavior: Flickable.DragOverBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    DeskEmpty {
        objectName: "servicesNoResults"
        anchors.centerIn: parent
        visible: grid.page.searching && grid.groups.length === 0
        icon: "search-x"
        title: "No tools match \"" + grid.page.q + "\""
        actionLabel: "Clear search"
        action: () => grid.page.clearSearch()
    }

    Column {
        id: column
        x: (grid.width - grid.metrics.width) / 2
        width: grid.metrics.width
        topPadding: 24
        Repeater {
            model: grid.groups
            Column {
                id: group
                required property var modelData
                required property int index
                readonly property bool desk: modelData.section === 1 && !grid.page.searching
                width: column.width
                topPadding: index === 0 ? 0 : 36
                spacing: 16
                CustomTitleWidget {
                    visible: !grid.oneCategory
                    width: parent.width
                    title: group.modelData.title
                    titleStyle: AppTextStyle.text12Bold // the desk body's family
                    titleColor: group.modelData.section === 2 ? "#C98F0A" : AppColors.textSecondary
                }
                // The metrics' own column count: a row of tiles that adds up to
                // the grid's width exactly must not wrap on a rounding error.
                Grid {
                    objectName: "servicesSectionGrid"
                    columns: grid.metrics.columns
                    spacing: 12
                    Repeater {
                        model: group.modelData.items
                        DeskServiceTile {
                            required property var modelData
                            width: grid.metrics.tile
                            height: grid.metrics.tile
                            tool: modelData
                            liveMarks: grid.page.searching || (group.modelData.section !== 1 && group.modelData.section !== 6)
                            marketOpen: grid.page.marketOpen
                            pinned: grid.page.pinned.indexOf(modelData.title) >= 0
                            alwaysOnDesk: ServicesCatalogue.isFixed(modelData.title)
                            deskFull: grid.page.deskFull
                            openAction: () => grid.page.open(modelData.title)
                            pinAction: () => grid.page.togglePin(modelData.title)
                            editAction: () => grid.page.editDesk()
                        }
                    }
                    DeskEditDeskTile {
                        visible: group.desk
                        width: grid.metrics.tile
                        height: grid.metrics.tile
                        editAction: () => grid.page.editDesk()
                    }
                }
            }
        }
    }
}
