import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The closing line of every strategy.
AppText {
    objectName: "disclaimer"
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    text: "This is a guide, not a promise. Past results do not guarantee future returns. This is not personal investment advice."
    style: AppTextStyle.text10Regular.textTertiary
}
