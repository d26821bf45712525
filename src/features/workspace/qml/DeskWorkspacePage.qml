import QtQuick
import Tessaron.Workspace

Item {
    id: page
    objectName: "deskWorkspacePage"

    DeskWorkspaceWatch { id: store }
    Component.onCompleted: if (store.value) store.value.ensureLoaded()
}
