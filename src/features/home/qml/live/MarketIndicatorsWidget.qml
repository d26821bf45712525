import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The five breadth figures in one row; each opens its change summary tab.
Rectangle {
    id: widget

    // Advanced, declined, unchanged, positive circuit, negative circuit.
    property var counts: [0, 0, 0, 0, 0]
    readonly property var labels: ["Advanced", "Declined", "Unchanged", "+ve Circuit", "-ve Circuit"]
    readonly property var colours: [AppColors.gain, AppColors.loss, AppColors.textSecondary, AppColors.gain,
        AppColors.loss]

    // The change summary's tab of a figure.
    signal openTab(int tab)

    implicitHeight: figures.implicitHeight + 2 * DesignMetrics.w(12)
    radius: DesignMetrics.w(12)
    color: AppColors.container

    Row {
        id: figures
        anchors.centerIn: parent
        width: parent.width - 2 * DesignMetrics.w(8)

        Repeater {
            model: 5
            Rectangle {
                id: figure
                required property int index
                objectName: "indicator" + index
                width: figures.width / 5
                implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(6)
                radius: DesignMetrics.w(8)
                color: tap.pressed ? AppColors.withOpacityFactor(widget.colours[index], 0.12) : "transparent"

                Column {
                    id: column
                    anchors.centerIn: parent
                    width: parent.width
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: String(widget.counts[figure.index] ?? 0)
                        style: AppTextStyle.text18Bold
                        color: widget.colours[figure.index]
                    }
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: widget.labels[figure.index]
                        style: AppTextStyle.text12Regular
                        color: widget.colours[figure.index]
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: widget.openTab(figure.index)
                }
            }
        }
    }
}
