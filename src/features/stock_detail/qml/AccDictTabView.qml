import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Market
import Tessaron.BrokerAccumulation

// One stock's accumulation and distribution tables over a chosen timespan.
// Only the shown table asks for rows; a new timespan makes both tables anew.
Rectangle {
    id: view
    objectName: "accDictTabView"
    color: AppColors.background

    property string symbol
    property int timeframe: 0
    property int chosenTable: 0

    signal selectionClick()

    function showTimespanSheet() {
        selectionClick()
        return TimespanSelectionSheet.show(view, view.timeframe, AccDistTimeframes.options()).then(value => {
            if (value !== undefined && value !== null && view)
                view.timeframe = value
        })
    }

    Item {
        id: headerTile
        objectName: "accDictTimespan"
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(10)
        width: parent.width - 2 * DesignMetrics.w(12)
        height: DesignMetrics.w(40)
        Rectangle { anchors.fill: parent; radius: DesignMetrics.w(4); color: AppColors.card }
        CustomTile {
            anchors.fill: parent
            label: AccDistTimeframes.label(view.timeframe)
            leading: AppIcon { name: "timer"; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
            trailing: AppIcon { name: "chevron-down"; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
        }
        TapHandler { onTapped: view.showTimespanSheet() }
    }

    CustomTabBarWidget {
        id: tabs
        objectName: "accDictTabs"
        anchors.top: headerTile.bottom
        anchors.topMargin: DesignMetrics.w(10)
        anchors.bottom: parent.bottom
        width: parent.width
        labels: ["Accumulation", "Distribution"]
        selectedColor: "#7C3AED"
        radius: DesignMetrics.w(4)
        onChanged: index => {
            if (index !== view.chosenTable)
                view.chosenTable = index
        }
        // Keyed by the timespan: a new one makes the table anew.
        Loader {
            objectName: "accTable"
            property int madeFor: view.timeframe
            sourceComponent: accComponent
            onMadeForChanged: { active = false; active = true }
        }
        Loader {
            objectName: "distTable"
            property int madeFor: view.timeframe
            sourceComponent: distComponent
            onMadeForChanged: { active = false; active = true }
        }
    }

    Component {
        id: accComponent
        AccDistTab {
            objectName: "accTab"
            side: 0
            timeframe: view.timeframe
            isActive: view.chosenTable === 0
            symbol: view.symbol
        }
    }
    Component {
        id: distComponent
        AccDistTab {
            objectName: "distTab"
            side: 1
            timeframe: view.timeframe
            isActive: view.chosenTable === 1
            symbol: view.symbol
        }
    }
}
