import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The catalogue's sectors and indices to choose from: placeholders while it
// loads, "Couldn't load" with "Retry" when it failed.
Item {
    id: list
    property var catalogue: null
    property string selected
    property var pickAction: null
    readonly property bool loaded: catalogue !== null && catalogue.targets.length > 0
    readonly property bool failed: catalogue !== null && !loaded && catalogue.error !== ""

    height: loaded ? options.height : failed ? error.height : skeletons.height

    DeskOptionList {
        id: options
        objectName: "seasonTargets"
        visible: list.loaded
        width: parent.width
        dense: true
        options: list.loaded ? list.catalogue.targets.map(t => ({
            value: t.slug, label: t.kind === "index" ? t.name : DeskFormat.deskSectorName(t.name),
            icon: t.kind === "index" ? "activity" : undefined })) : []
        selected: list.selected
        changeAction: v => { if (typeof list.pickAction === "function") list.pickAction(v) }
    }
    DeskError {
        id: error
        visible: list.failed
        width: parent.width
        compact: true
        retryAction: () => list.catalogue.refresh()
    }
    Column {
        id: skeletons
        visible: !list.loaded && !list.failed
        width: parent.width
        spacing: 8
        Repeater { model: 6; DeskSkeleton { width: skeletons.width; height: 14 } }
    }
}
