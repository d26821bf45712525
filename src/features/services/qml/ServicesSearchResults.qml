import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Services

// The search's body: the count line over the matching tools, or a prompt
// when nothing is typed, or "No services found".
Item {
    id: root

    property string query
    property var results: []
    property int columns: 4
    property bool marketOpen: false

    signal openRequested(string title)
    signal actionsRequested(string title)

    component Notice: Column {
        property string icon
        property string text
        property string hint
        anchors.centerIn: parent
        spacing: DesignMetrics.w(8)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: parent.icon
            size: 56
            color: AppColors.textTertiary
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.text
            color: AppColors.textSecondary
            font.pixelSize: DesignMetrics.sp(16)
            font.weight: Font.DemiBold
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            text: parent.hint
            color: AppColors.textTertiary
            font.pixelSize: DesignMetrics.sp(13)
        }
    }

    Notice {
        objectName: "searchPrompt"
        visible: root.query === ""
        icon: "search"
        text: "Search for services"
    }
    Notice {
        objectName: "noResults"
        visible: root.query !== "" && root.results.length === 0
        icon: "search-x"
        text: "No services found"
        hint: "Try a different search term"
    }

    Flickable {
        objectName: "resultsList"
        anchors.fill: parent
        visible: root.query !== "" && root.results.length > 0
        contentHeight: column.implicitHeight + DesignMetrics.w(32)
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: DesignMetrics.w(16)
            y: DesignMetrics.w(16)
            width: parent.width - DesignMetrics.w(32)
            spacing: DesignMetrics.w(12)
            Text {
                objectName: "resultCount"
                text: ServicesCatalogue.resultCountText(root.results.length)
                color: AppColors.textSecondary
                font.pixelSize: DesignMetrics.sp(13)
            }
            ServiceGrid {
                objectName: "resultsGrid"
                width: parent.width
                columns: root.columns
                items: root.results
                marketOpen: root.marketOpen
                onOpenRequested: title => root.openRequested(title)
                onActionsRequested: title => root.actionsRequested(title)
            }
        }
    }
}
