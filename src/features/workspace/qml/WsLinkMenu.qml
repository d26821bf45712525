import QtQuick
import Tessaron.Workspace

// The five link colours, the current one checked.
WsMenu {
    property string current: "none"
    property var pick: link => {}

    readonly property var links: [["none", "No link"], ["green", "Green"], ["blue", "Blue"], ["purple", "Purple"],
                                  ["orange", "Orange"]]
    entries: links.map(l => ({ label: l[1], link: l[0], selected: l[0] === current, action: () => pick(l[0]) }))
}
