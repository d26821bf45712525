import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Home

// The supply and demand cards over the provider: a loading card until the
// first lists, then a "Top Demand" and a "Top Supply" card for each side that
// has rows (one alone, two in a slider). A failure with nothing to show, or
// two empty sides, take no space; a failed reload keeps the lists shown.
Item {
    id: body

    readonly property SupplyDemandNotifier notifier: watch.value
    readonly property bool hasLists: notifier !== null && !notifier.isEmpty
    readonly property bool waiting: notifier === null || (notifier.loading && notifier.isEmpty)
    readonly property bool hasDemand: notifier !== null && notifier.demand.count > 0
    readonly property bool hasSupply: notifier !== null && notifier.supply.count > 0

    implicitWidth: 360
    implicitHeight: waiting ? loadingCard.height : hasLists ? slider.implicitHeight : 0

    SupplyDemandWatch { id: watch }

    Rectangle {
        id: loadingCard
        objectName: "supplyDemandLoading"
        visible: body.waiting
        width: body.width
        height: DesignMetrics.w(96)
        radius: DesignMetrics.w(10)
        color: AppColors.card
        ProgressRing {
            anchors.centerIn: parent
            width: DesignMetrics.w(24)
            height: width
            strokeWidth: 2
            color: "#009E72"
        }
    }

    SliderWidget {
        id: slider
        objectName: "supplyDemandSlider"
        visible: !body.waiting && body.hasLists
        width: body.width
        pages: body.waiting ? [] : body.hasDemand && body.hasSupply ? [demandCard, supplyCard]
            : body.hasDemand ? [demandCard] : body.hasSupply ? [supplyCard] : []
    }

    Component {
        id: demandCard
        SupplyDemandCard {
            objectName: "demandCard"
            title: "Top Demand"
            pillColor: "#009E72"
            rows: body.notifier ? body.notifier.demand : null
            supply: false
        }
    }
    Component {
        id: supplyCard
        SupplyDemandCard {
            objectName: "supplyCard"
            title: "Top Supply"
            pillColor: AppColors.loss
            rows: body.notifier ? body.notifier.supply : null
            supply: true
        }
    }
}
