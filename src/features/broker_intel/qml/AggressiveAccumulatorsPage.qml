import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BrokerIntel

// "/aggressive-accumulators": brokers whose buying made up a large share of
// a stock's volume, by period, sector and tier.
Page {
    id: root
    objectName: "aggressiveAccumulatorsPage"
    background: Rectangle { color: AppColors.background }

    AggressiveAccumulatorsWatch { id: watch }

    BiShareScreen {
        objectName: "biShareScreen"
        anchors.fill: parent
        notifier: watch.value
        buyers: true
        title: "Aggressive Accumulators"
        subtitle: "Catch who's loading up big right now"
        qtyHeader: "BUY QTY"
        emptyText: "No aggressive accumulators in this view."
        tierOptions: [{ tier: -1, label: "All" }, { tier: 0, label: "Aggressive" }, { tier: 1, label: "Dominant" },
            { tier: 2, label: "Apex" }]
        deskTierChoices: [
            { tier: -1, label: "All sizes", tone: AppColors.textSecondary, tableLabel: "" },
            { tier: 0, label: "Aggressive", tone: "#22C55E", tableLabel: "Aggressive" },
            { tier: 1, label: "Dominant", tone: "#3B82F6", tableLabel: "Dominant" },
            { tier: 2, label: "Apex", tone: "#8B5CF6", tableLabel: "Apex" }
        ]
    }
}
