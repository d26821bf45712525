import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Ipo

// "/ipo-pipeline": a tab per issue type, each a refreshable table of the
// type's issues not yet listed. The table opens unsorted; a header click
// sorts by that column, descending first.
Page {
    id: root
    objectName: "ipoPipelinePage"
    background: Rectangle { color: AppColors.background }

    readonly property var pipeline: watch.value
    property int typeIndex: 0
    property string sortColumn: ""
    property bool ascending: false
    readonly property var columns: [
        { key: "symbol", title: "Symbol", width: 0.15 },
        // A long name may end in "…"; a debenture's "Rs 1,000" and an opening
        // date ("Wed, 23 Dec 2026") stay whole.
        { key: "company", title: "Company", width: 0.22 },
        { key: "units", title: "Units", width: 0.16, numeric: true },
        { key: "price", title: "Price", width: 0.18, numeric: true },
        { key: "opening", title: "Opens", width: 0.29 }
    ]
    readonly property var rows: {
        if (!pipeline || pipeline.loading && pipeline.isEmpty)
            return []
        const list = pipeline.rowsOf(typeIndex)
        if (sortColumn === "")
            return list
        const value = row => sortColumn === "symbol" ? row.symbol : sortColumn === "company" ? row.company
            : sortColumn === "units" ? row.units : sortColumn === "price" ? Number(row.issuePrice) : row.openingMs
        const sorted = list.slice()
        sorted.sort((a, b) => {
            const x = value(a), y = value(b)
            return (x < y ? -1 : x > y ? 1 : 0) * (ascending ? 1 : -1)
        })
        return sorted
    }

    IpoPipelineWatch { id: watch }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "IPO Pipeline"
        toolbarHeight: 56
    }

    ColumnLayout {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 0

        CustomTabBarOnly {
            objectName: "typeTabs"
            accessibleName: "Issue type"
            Layout.fillWidth: true
            labels: root.pipeline ? root.pipeline.typeLabels : []
            currentIndex: root.typeIndex
            onTabChanged: index => root.typeIndex = index
        }
        Row {
            objectName: "header"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 8
            Repeater {
                model: root.columns
                delegate: AppText {
                    required property var modelData
                    width: (root.width - 24) * modelData.width
                    // Figures stand right, clear of the dates after them.
                    horizontalAlignment: modelData.numeric ? Text.AlignRight : Text.AlignLeft
                    rightPadding: modelData.numeric ? 8 : 0
                    text: modelData.title + (root.sortColumn === modelData.key ? (root.ascending ? " ▲" : " ▼") : "")
                    style: AppTextStyle.text12SemiBold.textSecondary
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (root.sortColumn === modelData.key) {
                                root.ascending = !root.ascending
                            } else {
                                root.sortColumn = modelData.key
                                root.ascending = false
                            }
                        }
                    }
                }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                anchors.centerIn: parent
                running: root.pipeline === null || (root.pipeline.loading && root.pipeline.isEmpty)
                visible: running
            }
            AppRefreshIndicator {
                anchors.fill: parent
                refreshAction: () => root.pipeline ? root.pipeline.refresh() : undefined
                ListView {
                    id: table
                    objectName: "pipelineRows"
                    highlightMoveDuration: 0
                    highlightResizeDuration: 0
                    anchors.fill: parent
                    clip: true
                    boundsBehavior: Flickable.DragOverBounds
                    model: root.rows
                    delegate: Rectangle {
                        required property var modelData
                        required property int index
                        width: table.width
                        height: 48
                        color: index % 2 ? AppColors.background : AppColors.card
                        Row {
                            anchors.fill: parent
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            readonly property var cells: [modelData.symbol, modelData.company, modelData.unitsText, modelData.priceText, modelData.openText]
                            Repeater {
                                model: root.columns.length
                                delegate: AppText {
                                    required property int index
                                    objectName: "pipelineCell" + index
                                    readonly property bool numeric: root.columns[index].numeric === true
                                    width: (root.width - 24) * root.columns[index].width
                                    height: 48
                                    verticalAlignment: Text.AlignVCenter
                                    horizontalAlignment: numeric ? Text.AlignRight : Text.AlignLeft
                                    rightPadding: numeric ? 8 : 0
                                    text: parent.cells[index]
                                    elide: Text.ElideRight
                                    style: index === 0 ? AppTextStyle.text13Bold
                                        : numeric ? AppTextStyle.text12Regular.tabular : AppTextStyle.text12Regular
                                }
                            }
                        }
                    }
                    EmptyStateWidget {
                        parent: table
                        anchors.fill: parent
                        visible: table.count === 0 && root.pipeline !== null && !root.pipeline.loading
                        icon: "git-branch"
                        title: root.pipeline && root.pipeline.error !== "" ? "Couldn't load the pipeline" : "No issues in the pipeline"
                        message: root.pipeline && root.pipeline.error !== "" ? root.pipeline.error : "Pull down to refresh"
                        actionLabel: "Retry"
                        actionable: root.pipeline !== null && root.pipeline.error !== ""
                        onAction: root.pipeline.refresh()
                    }
                }
            }
        }
    }
}
