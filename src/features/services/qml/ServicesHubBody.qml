import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Services

// The hub's normal body: the Trading Desk with its "Edit" card, the
// catalogue's sections, and the education card under "Learn & Grow".
Flickable {
    id: root
    objectName: "hubBody"

    property TradingDeskNotifier desk: null
    property int columns: 4
    property real bottomInset: 0
    property bool marketOpen: false
    readonly property var deskItems: ServicesCatalogue.deskItems(desk ? desk.titles : [])
    readonly property var sections: ServicesCatalogue.hubSections()
    readonly property real gap: DesignMetrics.w(10)

    signal openRequested(string title)
    signal actionsRequested(string title)
    signal editRequested()

    contentHeight: column.implicitHeight + DesignMetrics.w(24) + bottomInset
    clip: true
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: column
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(16)
        width: root.width - DesignMetrics.w(32)
        spacing: DesignMetrics.w(16)

        CustomTitleWidget {
            width: parent.width
            title: "Your Trading Desk"
            subtitle: "Your personal space where you track, protect, and improve your trading decisions."
        }
        Grid {
            id: deskGrid
            objectName: "deskGrid"
            width: parent.width
            columns: root.columns
            columnSpacing: root.gap
            rowSpacing: root.gap
            readonly property real cell: (width - columnSpacing * (columns - 1)) / Math.max(1, columns)

            Repeater {
                model: root.deskItems
                ServicesCard {
                    required property var modelData
                    width: deskGrid.cell
                    height: deskGrid.cell
                    title: modelData.title
                    icon: modelData.icon
                    svgIcon: modelData.svgIcon
                    onTapped: root.openRequested(modelData.title)
                    onLongPressed: root.actionsRequested(modelData.title)
                }
            }
            AddServiceCard {
                width: deskGrid.cell
                height: deskGrid.cell
                onTapped: root.editRequested()
            }
        }

        Repeater {
            model: root.sections
            Column {
                id: section
                required property var modelData
                width: column.width
                spacing: DesignMetrics.w(16)
                CustomTitleWidget {
                    width: parent.width
                    title: section.modelData.title
                    subtitle: section.modelData.subtitle
                }
                ServiceGrid {
                    objectName: "grid:" + section.modelData.title
                    width: parent.width
                    columns: root.columns
                    items: section.modelData.items
                    liveByKey: section.modelData.liveByKey
                    marketOpen: root.marketOpen
                    onOpenRequested: title => root.openRequested(title)
                    onActionsRequested: title => root.actionsRequested(title)
                }
            }
        }

        CustomTitleWidget {
            width: parent.width
            title: "Learn & Grow"
        }
        CustomContainer {
            objectName: "educationCard"
            width: parent.width
            tappable: true
            onTap: root.openRequested("Education")
            RowLayout {
                spacing: DesignMetrics.w(12)
                Rectangle {
                    Layout.preferredWidth: DesignMetrics.w(44)
                    Layout.preferredHeight: DesignMetrics.w(44)
                    radius: DesignMetrics.w(10)
                    color: AppColors.withOpacityFactor("#009E72", 0.14)
                    AppIcon { anchors.centerIn: parent; name: "graduation-cap"; size: 24; color: "#009E72" }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        text: "Education"
                        color: AppColors.textPrimary
                        font.pixelSize: DesignMetrics.sp(15)
                        font.weight: Font.DemiBold
                    }
                    Text {
                        Layout.fillWidth: true
                        text: "Learn stock market basics, strategies & tips"
                        color: AppColors.textTertiary
                        font.pixelSize: DesignMetrics.sp(12)
                        wrapMode: Text.Wrap
                    }
                }
                AppIcon { name: "chevron-right"; size: 20; color: AppColors.textTertiary }
            }
        }
    }
}
