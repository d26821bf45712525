import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.StockDetail

// The floor sheet of the whole market under its app bar; its day, filters,
// paging and sorting are the shared view's.
Rectangle {
    id: phone
    objectName: "floorSheetPhone"

    property Router router: null

    color: AppColors.background

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Floor Sheet"
        router: phone.router
    }
    FloorsheetTabView {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
    }
}
