import QtQml

// One entry of a desk context menu (DeskDialogs.showDeskContextMenu); a null
// in the entry list is a divider. A plain { label, icon, action, destructive }
// object serves as well.
QtObject {
    property string label
    property string icon
    property var action: null
    property bool destructive: false
}
