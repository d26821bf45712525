import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A card's tinted box of figures spread evenly across it, each a small grey
// caption over its value in the figure's colour: [{caption, value, tone}].
Rectangle {
    id: box
    property var figures: []

    width: parent ? parent.width : 0
    height: row.implicitHeight + 20
    radius: 10
    color: AppColors.container
    Row {
        id: row
        x: 12
        y: 10
        width: parent.width - 24
        Repeater {
            model: box.figures
            delegate: Column {
                required property var modelData
                width: row.width / Math.max(1, box.figures.length)
                AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: modelData.caption; style: AppTextStyle.text11Regular.textTertiary }
                AppText {
                    objectName: "figure"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    // A long figure shrinks to its column before it is cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    elide: Text.ElideRight
                    text: modelData.value
                    style: AppTextStyle.text14SemiBold
                    color: modelData.tone
                }
            }
        }
    }
}
