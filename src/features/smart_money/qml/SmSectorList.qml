import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market

// The broker sectors as a dense option list, "All sectors" first (value
// null); placeholders while they load, "Couldn't load" with "Retry" on error.
//   SmSectorList { selected: page.sector; selectAction: slug => page.setSector(slug) }
Item {
    id: list
    objectName: "smSectorList"

    property var selected: null
    property var selectAction: null

    readonly property var notifier: sectors.value
    readonly property bool failed: notifier !== null && !notifier.loading && notifier.error.length > 0 && notifier.isEmpty
    readonly property bool waiting: notifier === null || (notifier.loading && notifier.isEmpty)
    readonly property var options: {
        const result = [{ value: null, label: "All sectors" }]
        const rows = notifier ? notifier.sectors : null
        void (rows ? rows.count : 0)
        if (rows) {
            for (let i = 0; i < rows.count; ++i) {
                const s = rows.get(i)
                result.push({ value: s.slug, label: DeskFormat.deskSectorName(s.displayName) })
            }
        }
        return result
    }

    implicitHeight: failed ? failure.implicitHeight : waiting ? placeholders.implicitHeight : optionList.implicitHeight

    BrokerSectorsWatch { id: sectors }

    DeskOptionList {
        id: optionList
        objectName: "smSectorOptions"
        width: parent.width
        visible: !list.failed && !list.waiting
        dense: true
        options: list.options
        selected: list.selected === undefined ? null : list.selected
        changeAction: v => { if (typeof list.selectAction === "function") list.selectAction(v) }
    }

    Column {
        id: placeholders
        objectName: "smSectorPlaceholders"
        visible: list.waiting
        width: parent.width
        spacing: 12
        topPadding: 6
        bottomPadding: 6
        Repeater {
            model: list.waiting ? 6 : 0
            DeskSkeleton {
                required property int index
                width: 90 + (23 * index) % 70
                height: 11
            }
        }
    }

    Column {
        id: failure
        objectName: "smSectorError"
        visible: list.failed
        width: parent.width
        spacing: 6
        AppText { text: "Couldn't load"; style: DeskText.caption }
        DeskLinkButton {
            label: "Retry"
            icon: "refresh-cw"
            clickAction: () => { if (list.notifier) list.notifier.refresh() }
        }
    }
}
