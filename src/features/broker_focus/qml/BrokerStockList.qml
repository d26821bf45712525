import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.BrokerFlow

// One list of the focus page: the title bar and a card per stock, or the
// list's empty text.
Column {
    id: list

    property var model: null
    property int flow: BrokerFlows.Buy
    property string title
    property string emptyText

    // entry, its index, and the whole list as plain rows
    signal opened(var entry, int index, var rows)

    readonly property int count: model ? model.count : 0
    // Bumped when rows change in place or move, which the count does not tell.
    property int revision: 0
    Connections {
        target: list.model
        ignoreUnknownSignals: true
        function onDataChanged() { ++list.revision }
        function onRowsMoved() { ++list.revision }
        function onModelReset() { ++list.revision }
    }
    readonly property var rows: {
        void count
        void revision
        const result = []
        for (let i = 0; model && i < model.count; ++i)
            result.push(model.get(i))
        return result
    }

    spacing: DesignMetrics.w(10)

    Rectangle {
        visible: list.count > 0
        width: list.width
        height: DesignMetrics.w(36)
        color: AppColors.appBarBackground
        AppText {
            objectName: "stockListTitle"
            x: DesignMetrics.w(16)
            anchors.verticalCenter: parent.verticalCenter
            text: list.title
            style: AppTextStyle.base.size(14).weight(700).spaceGrotesk.textPrimary
        }
    }
    Repeater {
        model: list.count > 0 ? list.rows : []
        BrokerEntryCard {
            required property var modelData
            required property int index
            objectName: "stockCard-" + index
            x: DesignMetrics.w(16)
            width: list.width - 2 * DesignMetrics.w(16)
            entry: modelData
            flow: list.flow
            rank: index + 1
            title: modelData.symbol
            entries: list.rows
            onTap: list.opened(modelData, index, list.rows)
        }
    }
    Column {
        objectName: "stockListEmpty"
        visible: list.count === 0
        width: list.width
        topPadding: DesignMetrics.w(48)
        spacing: DesignMetrics.w(8)
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "bar-chart-2"; size: DesignMetrics.sp(48); color: AppColors.textTertiary }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: list.emptyText
            style: AppTextStyle.base.size(14).weight(500).textSecondary
        }
    }
}
