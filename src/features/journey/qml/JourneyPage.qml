import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Journey

// "/share-market-journey": the beginners' checklist of six steps, its
// progress panel and one open step card at a time. The same page in both
// layouts.
Page {
    id: root
    objectName: "journeyPage"
    background: Rectangle { color: AppColors.background }

    readonly property var journey: watch.value
    JourneyWatch { id: watch }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Share Market Journey"
        subtitle: root.journey ? root.journey.completedSteps + " / " + root.journey.stepCount + " steps completed" : ""
        toolbarHeight: 56
    }

    BusyIndicator {
        objectName: "journeyLoading"
        anchors.centerIn: parent
        running: root.journey === null || root.journey.loading
        visible: running
    }

    Item {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.journey !== null && !root.journey.loading

        Rectangle {
            id: panel
            objectName: "journeyProgress"
            width: parent.width
            height: panelColumn.implicitHeight + DesignMetrics.w(28)
            color: AppColors.surface
            Column {
                id: panelColumn
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(14)
                width: parent.width - DesignMetrics.w(32)
                spacing: DesignMetrics.w(10)
                Item {
                    width: parent.width
                    height: percentText.implicitHeight
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Your Progress"
                        style: AppTextStyle.text14SemiBold.textPrimary
                    }
                    AppText {
                        id: percentText
                        objectName: "journeyPercent"
                        anchors.right: parent.right
                        text: (root.journey ? root.journey.percent : 0) + "%"
                        style: AppTextStyle.text16Bold
                        color: AppColors.brandGreen
                    }
                }
                Rectangle {
                    width: parent.width
                    height: DesignMetrics.w(6)
                    radius: height / 2
                    color: AppColors.border
                    Rectangle {
                        objectName: "journeyBar"
                        height: parent.height
                        radius: parent.radius
                        color: AppColors.brandGreen
                        width: root.journey && root.journey.stepCount > 0
                               ? parent.width * root.journey.completedSteps / root.journey.stepCount : 0
                        Behavior on width { NumberAnimation { duration: 250 } }
                    }
                }
            }
        }

        ListView {
            id: list
            objectName: "journeySteps"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.top: panel.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            spacing: DesignMetrics.w(10)
            topMargin: DesignMetrics.w(14)
            bottomMargin: DesignMetrics.w(20)
            model: root.journey ? root.journey.steps : []
            // Every step is made up front: Tab scrolls the list, and steps
            // made as it moves would join the focus chain out of order.
            cacheBuffer: 100000
            ScrollBar.vertical: ScrollBar {}
            delegate: JourneyStepCard {
                required property var modelData
                step: modelData
                progress: root.journey ? root.journey.states[index] : ({ complete: false, done: 0, ticked: [] })
                x: DesignMetrics.w(16)
                width: list.width - DesignMetrics.w(32)
                open: root.journey !== null && root.journey.expandedIndex === index
                onHeaderTapped: root.journey.toggleExpanded(index)
                onStepToggled: root.journey.toggleStep(index)
                onTaskToggled: task => root.journey.toggleTask(index, task)
            }
        }
    }
}
