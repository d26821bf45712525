import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// The results header's search: every edit is reported; a text set from
// outside (a reset) replaces what is typed.
DeskSearchField {
    id: box

    hint: "Search"
    fieldHeight: 32
    trailing: Component {
        DeskHover {
            objectName: "deskSearchClear"
            visible: box.text.length > 0
            radius: 10
            padding: 2
            tooltip: "Clear"
            tapAction: () => { if (typeof box.changeAction === "function") box.changeAction("") }
            AppIcon { name: "x"; size: 13; color: DeskPalette.textSecondary }
        }
    }
}
