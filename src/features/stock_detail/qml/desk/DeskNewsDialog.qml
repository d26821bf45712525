import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.StockDetail

// The reading dialog of one company announcement: the headline as its title,
// source and date under it, the whole text selectable, scrolling within 55 %
// of the window's height.
//   DeskNewsDialog { id: newsDialog }
//   newsDialog.showDeskNewsDialog(tab, item)   // a Promise, settled once closed
QtObject {
    id: dialogs

    // The item of the open dialog (dialogs are modal: one at a time).
    property var shownItem: null

    function showDeskNewsDialog(context, item) {
        dialogs.shownItem = item
        return DeskDialogs.showDeskDialog(context, reading, item.headline, {
            maxWidth: 640, subtitle: DeskStockFormat.newsMeta(item.source, item.displayDate) })
    }

    readonly property Component reading: Component {
        Flickable {
            id: scroller
            objectName: "deskNewsDialogBody"
            readonly property string body: dialogs.shownItem ? dialogs.shownItem.plainBody : ""
            implicitWidth: 592
            implicitHeight: Math.min(reader.implicitHeight, (Window.window ? Window.window.height : 800) * 0.55)
            contentHeight: reader.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            TextEdit {
                id: reader
                objectName: "deskNewsDialogText"
                width: scroller.width
                text: scroller.body.length > 0 ? scroller.body : "No details"
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                persistentSelection: true
                wrapMode: TextEdit.Wrap
                font: DeskText.body.font
                color: DeskPalette.text
                selectionColor: DeskPalette.selected
                selectedTextColor: DeskPalette.text
                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onTapped: copyMenu.popup()
                }
                Menu {
                    id: copyMenu
                    MenuItem {
                        text: "Copy"
                        enabled: reader.selectedText.length > 0
                        onTriggered: reader.copy()
                    }
                    MenuItem {
                        text: "Select all"
                        onTriggered: reader.selectAll()
                    }
                }
            }
        }
    }
}
