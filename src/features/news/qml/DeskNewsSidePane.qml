import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.News
import Tessaron.Watchlist

// The desktop news page's feed chooser: Top stories (while the digest has
// any) and All news, the six publishers, and the stock filter with the
// selected watchlist's symbols.
Flickable {
    id: pane
    objectName: "deskNewsSidePane"
    property var model: null
    property var stocks: null

    readonly property var savedSymbols: saved.value ? Array.from(saved.value.symbols).sort() : []
    readonly property alias symbolFilter: filter

    contentWidth: width
    contentHeight: column.height + 24
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    WatchlistItemsWatch { id: saved }

    Column {
        id: column
        y: 12
        width: parent.width
        spacing: 6
        DeskOptionList {
            objectName: "deskNewsFeeds"
            x: 12
            width: parent.width - 24
            options: {
                const list = []
                if (pane.model && pane.model.storyCount > 0)
                    list.push({value: "_top", label: "Top stories", count: pane.model.storyCount, icon: "sparkles"})
                list.push({value: "_all", label: "All news", icon: "newspaper"})
                return list
            }
            selected: pane.model ? pane.model.paneSelection : "_all"
            changeAction: value => pane.model.choose(value)
        }
        DeskPaneSection {
            objectName: "deskNewsSources"
            width: parent.width
            title: "Sources"
            DeskOptionList {
                dense: true
                options: NewsFormat.sourceChoices().filter(c => c.value !== "")
                         .map(c => ({value: c.value, label: c.label, color: c.color}))
                selected: pane.model ? pane.model.paneSelection : "_all"
                changeAction: value => pane.model.choose(value)
            }
        }
        DeskPaneSection {
            width: parent.width
            title: "Stock"
            DeskNewsSymbolFilter {
                id: filter
                symbol: pane.model ? pane.model.symbol : ""
                stocks: pane.stocks
                savedSymbols: pane.savedSymbols
                pickAction: symbol => pane.model.showFeed("", symbol)
                clearAction: () => pane.model.showFeed("", "")
            }
        }
    }
}
