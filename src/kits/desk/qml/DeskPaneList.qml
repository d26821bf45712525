import QtQuick
import Tessaron.Desk

// A side pane's list of choices made of DeskPaneItems (listed: true, ringShown
// bound to `ringed(index)`): one stop of the Tab chain; Up and Down (Home,
// End) move the ringed entry, Enter or Space chooses it. Named by
// `accessibleName`, else by the title of its pane section.
//   DeskPaneList { id: list; count: model.length; chosenIndex: page.section
//                  chooseAction: i => page.select(i)
//                  Repeater { DeskPaneItem { listed: true; ringShown: list.ringed(index) ... } } }
Column {
    id: list

    property int count: 0
    property int chosenIndex: -1
    property var chooseAction: null
    property string accessibleName: ""

    readonly property string sectionTitle: {
        for (let at = parent; at; at = at.parent) {
            if (at.paneSectionTitle !== undefined)
                return at.paneSectionTitle
        }
        return ""
    }

    function ringed(index) {
        return activeFocus && index === keys.current
    }

    // Kept while focused: Qt refuses to drop the stop of the focus item.
    activeFocusOnTab: activeFocus || typeof chooseAction === "function" && count > 0
    onActiveFocusChanged: if (activeFocus) keys.enter(chosenIndex)
    Keys.onPressed: event => keys.press(event)
    Accessible.role: Accessible.List
    Accessible.name: accessibleName !== "" ? accessibleName : sectionTitle

    DeskListKeys {
        id: keys
        count: list.count
        chooseAction: index => list.chooseAction(index)
    }
}
