import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// Guide, Upload and Verify as three marks joined by lines: a done step shows
// a check, the current and later ones their number; done and current in
// green, later ones faint. A tap picks a step (Verify only when reachable).
Item {
    id: stepper
    property int step: 0
    property bool verifyReachable: false
    readonly property var labels: ["Guide", "Upload", "Verify"]
    readonly property real mark: DesignMetrics.w(30)
    signal picked(int index)

    implicitHeight: mark + DesignMetrics.w(22)

    Repeater {
        model: 2
        delegate: Rectangle {
            required property int index
            readonly property real gap: DesignMetrics.w(6)
            x: index * (stepper.width - stepper.mark) / 2 + stepper.mark + gap
            y: stepper.mark / 2 - 1
            width: Math.max(0, (stepper.width - stepper.mark) / 2 - stepper.mark - 2 * gap)
            height: 2
            radius: 1
            color: index < stepper.step ? AppColors.brandGreen : AppColors.border
        }
    }
    Repeater {
        model: 3
        delegate: Item {
            id: markItem
            required property int index
            readonly property bool done: index < stepper.step
            readonly property bool reached: index <= stepper.step
            objectName: "stepMark" + index
            x: index * (stepper.width - stepper.mark) / 2 - DesignMetrics.w(10)
            width: stepper.mark + DesignMetrics.w(20)
            height: stepper.implicitHeight

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: stepper.mark
                height: width
                radius: width / 2
                color: markItem.reached ? AppColors.brandGreen : "transparent"
                border.color: markItem.reached ? AppColors.brandGreen : AppColors.border
                border.width: 2
                AppIcon {
                    anchors.centerIn: parent
                    visible: markItem.done
                    name: "check"
                    size: DesignMetrics.w(14)
                    color: "white"
                }
                AppText {
                    objectName: "stepNumber"
                    anchors.centerIn: parent
                    visible: !markItem.done
                    text: markItem.index + 1
                    style: AppTextStyle.text12Regular
                    color: markItem.reached ? "white" : AppColors.textTertiary
                }
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                text: stepper.labels[markItem.index]
                style: AppTextStyle.text11Regular
                color: markItem.reached ? AppColors.brandGreen : AppColors.textTertiary
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: if (markItem.index < 2 || stepper.verifyReachable) stepper.picked(markItem.index)
            }
        }
    }
}
