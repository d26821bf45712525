import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// A book-closure row's deadline: the days left to act in the colour of their
// urgency (loss up to 2, amber for 3 and 4, gain above 4), the date at the
// right, a countdown of the week under it.
Column {
    id: line
    objectName: "deadlineLine"

    // Days to book closure; null counts as 0.
    property var days: null
    property var date: null
    readonly property int daysLeft: days === null || days === undefined ? 0 : days
    // One decision for the words and the bar: the countdown's.
    readonly property color tone: toneOf.color
    readonly property string text: daysLeft > 0 ? daysLeft + " " + (daysLeft === 1 ? "day" : "days") + " left to act" : "Deadline today"

    spacing: DesignMetrics.w(6)

    StrategyTone { id: toneOf; role: StrategyCharts.deadlineTone(line.daysLeft) }

    Item {
        width: line.width
        height: Math.max(daysText.implicitHeight, DesignMetrics.sp(14))
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(5)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "calendar-clock"; size: DesignMetrics.sp(13); color: line.tone }
            AppText {
                id: daysText
                objectName: "deadlineText"
                anchors.verticalCenter: parent.verticalCenter
                text: line.text
                style: AppTextStyle.text12SemiBold.color(line.tone)
            }
        }
        AppText {
            objectName: "deadlineDate"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: line.date !== null && line.date !== undefined && line.date !== ""
            text: visible ? line.date : ""
            textFormat: Text.PlainText
            style: AppTextStyle.text11Regular.textTertiary
        }
    }
    CountdownBar {
        objectName: "deadlineCountdown"
        width: line.width
        daysLeft: line.daysLeft
        totalDays: 7
    }
}
