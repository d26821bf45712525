import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A tinted box of a card's levels side by side: each a small grey caption
// over its value in semi-bold type of its tone.
Rectangle {
    id: box
    // [{caption, text, tone}]
    property var levels: []
    property int columns: 2

    width: parent ? parent.width : 0
    height: grid.implicitHeight + 20
    radius: 10
    color: AppColors.container

    Grid {
        id: grid
        x: 12
        y: 10
        width: parent.width - 24
        columns: box.columns
        rowSpacing: 10
        Repeater {
            model: box.levels
            delegate: Column {
                required property var modelData
                width: grid.width / box.columns
                AppText { text: modelData.caption; style: AppTextStyle.text11Regular.textTertiary }
                AppText {
                    objectName: "level"
                    text: modelData.text
                    style: AppTextStyle.text14SemiBold
                    color: modelData.tone
                }
            }
        }
    }
}
