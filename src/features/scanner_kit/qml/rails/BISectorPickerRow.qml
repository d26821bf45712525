import QtQuick
import Tessaron.Core
import Tessaron.Market
import Tessaron.ScannerKit

// The broker-analysis sectors as an animated pill row, "All" first (a null
// slug). While the sectors load, and when they failed, an empty box of the
// row's height holds the place. Reports sectorSelected(slug or null).
Item {
    id: picker

    property var selectedSlug: null
    // The sector list's notifier: the application's unless one is given.
    property var sectors: null
    readonly property var source: sectors !== null ? sectors : (watches.count > 0 ? watches.objectAt(0).value : null)

    signal sectorSelected(var slug)
    signal selectionClick()

    readonly property var options: {
        const list = source ? source.sectors : null
        if (!list || list.count === 0 || source.loading)
            return []
        const result = [{ slug: null, label: "All" }]
        for (let i = 0; i < list.count; ++i) {
            const sector = list.get(i)
            result.push({ slug: sector.slug, label: sector.displayName })
        }
        return result
    }

    implicitWidth: parent ? parent.width : 343
    implicitHeight: DesignMetrics.w(36)

    // Made only when no notifier is given.
    Instantiator {
        id: watches
        model: picker.sectors === null ? 1 : 0
        BrokerSectorsWatch {}
    }

    BIAnimatedPillRow {
        objectName: "sectorPills"
        anchors.fill: parent
        visible: picker.options.length > 0
        options: picker.options.map(o => o.slug)
        selected: picker.selectedSlug === undefined ? null : picker.selectedSlug
        labelOf: slug => {
            const found = picker.options.find(o => o.slug === slug)
            return found ? found.label : ""
        }
        onSelectionClick: picker.selectionClick()
        onValueSelected: (slug) => picker.sectorSelected(slug)
    }
}
