import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One step: a header that opens or closes the card, with the step's number
// (a tick once complete), its texts, the task count and a check box for the
// whole step; when open, its tasks and its closing note.
Rectangle {
    id: card
    objectName: "journeyStep"
    required property var step
    required property int index
    // complete, done and a ticked flag per task
    property var progress: ({ complete: false, done: 0, ticked: [] })
    property bool open: false
    signal headerTapped()
    signal stepToggled()
    signal taskToggled(int task)

    implicitHeight: header.height + (open ? body.implicitHeight : 0)
    radius: DesignMetrics.w(12)
    color: AppColors.card
    border.color: card.progress.complete ? Qt.rgba(0, 0.62, 0.447, 0.4) : AppColors.divider
    clip: true
    Behavior on implicitHeight { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }

    Item {
        id: header
        objectName: "stepHeader"
        width: parent.width
        height: Math.max(DesignMetrics.w(64), texts.implicitHeight + DesignMetrics.w(24))
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: card.step.title
        Keys.onReturnPressed: card.headerTapped()
        Keys.onSpacePressed: card.headerTapped()
        // Under the step's check box, which takes its own clicks.
        MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: card.headerTapped() }
        Rectangle {
            anchors.fill: parent
            radius: card.radius
            color: "transparent"
            border.width: 2
            border.color: AppColors.brandGreen
            visible: header.activeFocus
        }

        Rectangle {
            id: badge
            x: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.w(34)
            height: width
            radius: width / 2
            color: card.progress.complete ? AppColors.brandGreen : Qt.rgba(0, 0.62, 0.447, 0.12)
            AppText {
                anchors.centerIn: parent
                visible: !card.progress.complete
                text: card.step.number
                style: AppTextStyle.text14Bold
                color: AppColors.brandGreen
            }
            AppIcon {
                anchors.centerIn: parent
                visible: card.progress.complete
                name: "check"
                size: DesignMetrics.sp(18)
                color: "white"
            }
        }
        Column {
            id: texts
            anchors.left: badge.right
            anchors.leftMargin: DesignMetrics.w(12)
            anchors.right: stepCheck.left
            anchors.rightMargin: DesignMetrics.w(10)
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(2)
            AppText {
                objectName: "stepTitle"
                width: parent.width
                text: card.step.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                style: AppTextStyle.text15SemiBold.textPrimary
            }
            AppText {
                width: parent.width
                text: card.step.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                style: AppTextStyle.text12Regular.textSecondary
            }
            AppText {
                objectName: "stepCount"
                text: card.progress.done + " / " + card.step.total + " tasks"
                style: AppTextStyle.text11Medium
                color: card.progress.complete ? AppColors.brandGreen : AppColors.textTertiary
            }
        }
        JourneyCheck {
            id: stepCheck
            objectName: "stepCheck"
            anchors.right: arrow.left
            anchors.rightMargin: DesignMetrics.w(8)
            anchors.verticalCenter: parent.verticalCenter
            size: DesignMetrics.w(26)
            checked: card.progress.complete
            label: card.step.title
            onToggled: card.stepToggled()
        }
        AppIcon {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-down"
            size: DesignMetrics.sp(20)
            color: AppColors.textSecondary
            rotation: card.open ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
    }

    Column {
        id: body
        y: header.height
        width: parent.width
        visible: card.open || height > 0
        spacing: DesignMetrics.w(10)
        Rectangle { width: parent.width; height: 1; color: AppColors.divider }
        Repeater {
            model: card.open ? card.step.tasks : []
            delegate: JourneyTaskTile {
                required property int index
                required property var modelData
                task: modelData
                ticked: card.progress.ticked[index] === true
                x: DesignMetrics.w(12)
                width: body.width - DesignMetrics.w(24)
                onToggled: card.taskToggled(index)
            }
        }
        Rectangle {
            objectName: "finalNote"
            visible: card.open && card.step.finalNote !== ""
            x: DesignMetrics.w(12)
            width: body.width - DesignMetrics.w(24)
            height: visible ? note.implicitHeight + DesignMetrics.w(20) : 0
            radius: DesignMetrics.w(10)
            color: Qt.rgba(0, 0.62, 0.447, 0.08)
            AppIcon {
                id: infoIcon
                x: DesignMetrics.w(10)
                y: DesignMetrics.w(10)
                name: "info"
                size: DesignMetrics.sp(16)
                color: AppColors.brandGreen
            }
            AppText {
                id: note
                anchors.left: infoIcon.right
                anchors.leftMargin: DesignMetrics.w(8)
                anchors.right: parent.right
                anchors.rightMargin: DesignMetrics.w(10)
                y: DesignMetrics.w(10)
                text: card.step.finalNote
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                style: AppTextStyle.text12Medium
                color: AppColors.brandGreen
            }
        }
        Item { width: 1; height: DesignMetrics.w(2) }
    }
}
