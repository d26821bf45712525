import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One history row that a swipe from the end edge towards the start takes
// away: behind it a loss-coloured "Delete" panel. Let go far enough, it asks
// `confirm(row)` (a promise of true once deleted); any other answer brings
// the row back. A tap on the row reaches `opened`.
Item {
    id: dismissible
    objectName: "dismissibleTransaction"

    required property var row
    property var confirm: null
    readonly property real offset: box.x
    property bool asking: false

    signal opened()

    implicitHeight: box.height

    function settle(gone) {
        back.to = gone ? -width : 0
        back.restart()
    }
    function ask() {
        asking = true
        settle(true)
        const answer = confirm ? confirm(row) : Promise.resolve(false)
        answer.then(deleted => {
            asking = false
            if (deleted !== true)
                settle(false)
        })
    }

    Rectangle {
        objectName: "deletePanel"
        anchors.fill: parent
        visible: box.x < 0
        radius: DesignMetrics.w(12)
        color: AppColors.loss
        Column {
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(20)
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(2)
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "trash-2"; size: DesignMetrics.w(20); color: "white" }
            AppText { text: "Delete"; style: AppTextStyle.text12SemiBold.poppins; color: "white" }
        }
    }

    Rectangle {
        id: box
        objectName: "transactionBox"
        width: parent.width
        height: item.implicitHeight
        radius: DesignMetrics.w(12)
        color: AppColors.surface
        TransactionListItem {
            id: item
            width: parent.width
            row: dismissible.row
            onTapped: dismissible.opened()
        }
        DragHandler {
            id: drag
            enabled: !dismissible.asking
            target: box
            yAxis.enabled: false
            // Only from the end edge towards the start.
            xAxis.minimum: -dismissible.width
            xAxis.maximum: 0
            onActiveChanged: {
                if (active)
                    return
                if (box.x < -dismissible.width * 0.4)
                    dismissible.ask()
                else
                    dismissible.settle(false)
            }
        }
    }

    NumberAnimation { id: back; target: box; property: "x"; duration: 180; easing.type: Easing.OutCubic }
}
