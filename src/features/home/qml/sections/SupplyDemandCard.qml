import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Home

// One side of supply and demand: its title pill over its first five rows.
CustomContainer {
    id: card

    property string title
    property color pillColor: "#009E72"
    property var rows: null
    property bool supply: false

    color: AppColors.card
    padding: DesignMetrics.w(12)

    Column {
        spacing: DesignMetrics.w(10)

        CenteredHeader {
            width: parent.width
            title: card.title
            pillColor: card.pillColor
            pillTappable: false
        }
        SupplyDemandList {
            width: parent.width
            model: card.rows
            supply: card.supply
        }
    }
}
