import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PremiumContent

// The one frame of the research list pages: the app bar with the page's
// explanation behind its information button, and a body that follows the
// kind's reading list. Every loading state, a refresh's too, shows the
// progress indicator in place of the list, so cards come back new.
Page {
    id: scaffold

    property string explainer
    property string kind
    property string emptyText
    property string emptyImage // an svg of the feature's assets, or ""
    property string emptyIcon: "inbox"
    // Above the list while there are items: the filters.
    property Component filterBar: null
    // Whether a row is listed; the filters' test.
    property var accepts: row => true
    property string noMatchText: "No items match the selected filters"
    // One card, a ResearchCard: it gets `modelData` (the record).
    property Component card

    readonly property var notifier: listWatch.value
    readonly property bool waiting: notifier === null || notifier.loading
    readonly property bool failed: !waiting && notifier.error !== ""
    // The rows as records, read again with every state of the list.
    readonly property var items: {
        const n = notifier
        if (!n || n.loading)
            return []
        void n.count
        const rows = []
        for (let i = 0; i < n.rows.count; ++i)
            rows.push(n.rows.get(i))
        return rows
    }
    readonly property var shown: items.filter(row => accepts(row))

    background: Rectangle { color: AppColors.background }

    ResearchListWatch { id: listWatch; kind: scaffold.kind }

    CustomAppBar {
        id: bar
        width: parent.width
        title: scaffold.title
        toolbarHeight: 56
        actions: [
            Item {
                objectName: "researchAbout"
                width: 44
                height: 48
                Accessible.role: Accessible.Button
                Accessible.name: "About this feature"
                AppIcon { anchors.centerIn: parent; name: "info"; size: DesignMetrics.sp(20); color: AppColors.textPrimary }
                TapHandler { onTapped: FeatureExplainer.show(scaffold, scaffold.explainer, true) }
            }
        ]
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        BusyIndicator {
            objectName: "researchLoading"
            anchors.centerIn: parent
            running: visible
            visible: scaffold.waiting
        }
        Column {
            anchors.centerIn: parent
            width: parent.width - DesignMetrics.w(32)
            spacing: DesignMetrics.w(10)
            visible: scaffold.failed
            AppText {
                objectName: "researchError"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: scaffold.notifier ? "Error: " + scaffold.notifier.error : ""
                style: AppTextStyle.text14Regular.textPrimary
            }
            AppButton {
                objectName: "researchRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                type: ButtonType.Text
                label: "Retry"
                onClicked: scaffold.notifier.refresh()
            }
        }
        Column {
            objectName: "researchEmpty"
            anchors.centerIn: parent
            spacing: DesignMetrics.w(12)
            visible: !scaffold.waiting && !scaffold.failed && scaffold.items.length === 0
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: scaffold.emptyImage !== ""
                height: DesignMetrics.w(48)
                width: height
                sourceSize: Qt.size(height, height)
                source: visible ? "image://tinted/" + String(AppColors.textTertiary).slice(1)
                                  + "/qt/qml/Tessaron/PremiumContent/assets/svg/" + scaffold.emptyImage + ".svg" : ""
            }
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: scaffold.emptyImage === ""
                name: scaffold.emptyIcon
                size: DesignMetrics.sp(48)
                color: AppColors.textTertiary
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: scaffold.emptyText
                style: AppTextStyle.text14Regular.textSecondary
            }
        }

        Column {
            anchors.fill: parent
            visible: !scaffold.waiting && !scaffold.failed && scaffold.items.length > 0

            Loader {
                id: filters
                width: parent.width
                active: scaffold.filterBar !== null
                sourceComponent: scaffold.filterBar
            }
            Item {
                width: parent.width
                height: parent.height - filters.height

                AppText {
                    objectName: "researchNoMatch"
                    anchors.centerIn: parent
                    visible: scaffold.shown.length === 0
                    text: scaffold.noMatchText
                    style: AppTextStyle.text14Regular.textSecondary
                }
                AppRefreshIndicator {
                    objectName: "researchRefresh"
                    anchors.fill: parent
                    visible: scaffold.shown.length > 0
                    refreshAction: () => scaffold.notifier ? scaffold.notifier.refresh() : undefined

                    ListView {
                        id: list
                        objectName: "researchList"
                        highlightMoveDuration: 0
                        highlightResizeDuration: 0
                        clip: true
                        spacing: DesignMetrics.w(12)
                        topMargin: DesignMetrics.w(12)
                        bottomMargin: DesignMetrics.w(16)
                        model: scaffold.shown
                        delegate: scaffold.card
                    }
                }
            }
        }
    }
}
