import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BrokerIntel

// "/distribution-leaders": brokers whose selling made up a large share of a
// stock's volume, by period, sector and tier.
Page {
    id: root
    objectName: "distributionLeadersPage"
    background: Rectangle { color: AppColors.background }

    DistributionLeadersWatch { id: watch }

    BiShareScreen {
        objectName: "biShareScreen"
        anchors.fill: parent
        notifier: watch.value
        buyers: false
        title: "Distribution Leaders"
        subtitle: "See who's offloading shares the most today"
        qtyHeader: "SELL QTY"
        emptyText: "No distribution leaders in this view."
        tierOptions: [{ tier: -1, label: "All" }, { tier: 0, label: "Pressure" }, { tier: 1, label: "Supply" },
            { tier: 2, label: "Peak" }]
        deskTierChoices: [
            { tier: -1, label: "All sizes", tone: AppColors.textSecondary, tableLabel: "" },
            { tier: 0, label: "Pressure", tone: "#F59E0B", tableLabel: "Pressure" },
            { tier: 1, label: "High supply", tone: "#FB7185", tableLabel: "High Supply" },
            { tier: 2, label: "Peak", tone: "#EF4444", tableLabel: "Distribution Peak" }
        ]
    }
}
