import QtQuick
import Tessaron.Desk

// Lets the shell's refresh shortcut reach its content: while it exists it is
// registered, and the shortcut emits refresh() when it is on the current page
// and not hidden (DeskRefreshTargets.refreshVisible). The first child is shown
// as it is and gives the target its size.
//   DeskRefreshTarget { onRefresh: model.reload(); DeskIconButton { ... } }
Item {
    id: root

    default property alias content: holder.data
    signal refresh()

    implicitWidth: holder.first ? holder.first.implicitWidth : 0
    implicitHeight: holder.first ? holder.first.implicitHeight : 0

    Item {
        id: holder
        anchors.fill: parent
        readonly property Item first: children.length > 0 ? children[0] : null
        onFirstChanged: if (first) first.anchors.fill = holder
    }

    Component.onCompleted: DeskRefreshTargets.add(root)
    Component.onDestruction: DeskRefreshTargets.remove(root)
}
