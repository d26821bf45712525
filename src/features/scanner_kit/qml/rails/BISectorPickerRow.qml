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
    // The sector list's notifier; the application's unless a test gives one.
    property var sectors: watch.value

    signal sectorSelected(var slug)
    signal selectionClick()

    readonly property var options: {
        const list = sectors ? sectors.sectors : null
        if (!list || list.count === 0 || sectors.loading)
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

    BrokerSectorsWatch { id: watch }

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
