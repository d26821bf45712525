import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A drawing of the classic portfolio screen, no real figures: a heading,
// two rows of figure tiles (the first of the second row highlighted) and
// four holdings spread over the rest.
PreviewFrame {
    id: preview

    Column {
        id: column
        anchors.fill: parent
        spacing: DesignMetrics.w(5)

        PreviewBar { width: parent.width; fraction: 0.4; thickness: 5; color: AppColors.textPrimary }
        Repeater {
            model: 2
            Row {
                id: figures
                required property int index
                width: column.width
                spacing: DesignMetrics.w(3)
                Repeater {
                    model: 3
                    PreviewFigure {
                        required property int index
                        width: (column.width - 2 * figures.spacing) / 3
                        highlighted: figures.index === 1 && index === 0
                    }
                }
            }
        }
        Column {
            width: parent.width
            height: Math.max(0, column.height - y)
            Repeater {
                model: [AppColors.gain, AppColors.loss, AppColors.gain, AppColors.loss]
                Item {
                    required property color modelData
                    width: column.width
                    height: parent.height / 4
                    PreviewHoldingLine {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        color: parent.modelData
                        classic: true
                    }
                }
            }
        }
    }
}
