import QtQuick
import Tessaron.Workspace

// The five link colours, the current one checked.
WsMenu {
    property string current: "none"
    property var pick: link => {}

    entries: WsLinks.all().map(l => ({ label: l.label, link: l.name, selected: l.name === current,
                                       action: () => pick(l.name) }))
}
