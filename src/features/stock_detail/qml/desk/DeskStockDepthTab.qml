import QtQuick
import QtQuick.Controls
import Tessaron.Desk
import Tessaron.StockDetail

// The stock's order book; a wide window shows its floor sheet beside it.
Item {
    id: tab
    objectName: "deskStockDepthTab"

    property var stock: null
    readonly property string symbol: stock ? stock.symbol : ""
    readonly property bool wide: width >= 1120
    readonly property real bookWidth: wide ? Math.min(Math.max(width * 0.4, 460), 600) : Math.min(760, width - 32)

    Flickable {
        id: bookScroll
        objectName: "depthBookScroll"
        x: tab.wide ? 16 : (tab.width - width) / 2
        y: 16
        width: tab.wide ? tab.bookWidth - 16 : tab.bookWidth
        height: tab.height - 32
        contentHeight: book.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        DeskBookPanel { id: book; width: bookScroll.width; symbol: tab.symbol }
    }

    Loader {
        objectName: "depthFloorSheet"
        active: tab.wide
        x: bookScroll.x + bookScroll.width + 16
        y: 16
        width: tab.width - x - 16
        height: tab.height - 32
        sourceComponent: DeskPhonePanel {
            title: "Floor sheet"
            FloorsheetTabView { anchors.fill: parent; symbol: tab.symbol }
        }
    }
}
