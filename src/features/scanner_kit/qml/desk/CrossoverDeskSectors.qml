import QtQuick
import Tessaron.Desk

// The filter column's sectors as chips, "All" (`allValue`) first; hidden
// without sectors.
DeskPaneSection {
    id: section

    property var sectors: []
    property var allValue: null
    property var selected: null
    property var toggleAction: null

    objectName: "deskSectorSection"
    visible: sectors.length > 0
    title: "Sector"

    DeskChipWrap {
        objectName: "deskSectors"
        options: [{ value: section.allValue, label: "All" }].concat(section.sectors.map(
            s => ({ value: s, label: DeskFormat.deskSectorName(s, true) })))
        selected: [section.selected]
        toggleAction: section.toggleAction
    }
}
