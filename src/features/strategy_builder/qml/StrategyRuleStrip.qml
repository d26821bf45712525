import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// A strategy's rules in order, joined by "AND", each with its kind's icon.
ScannerPanel {
    id: strip

    property var rules: []

    StrategyLook { id: look }

    Column {
        width: parent.width
        ScannerBlockLabel { width: parent.width; text: "THIS STRATEGY LOOKS FOR" }
        Item { width: 1; height: DesignMetrics.w(10) }
        Column {
            width: parent.width
            spacing: DesignMetrics.w(8)
            Repeater {
                model: strip.rules
                delegate: Row {
                    required property var modelData
                    required property int index
                    objectName: "stripRule"
                    width: parent.width
                    AppText {
                        objectName: "stripJoiner"
                        width: DesignMetrics.w(34)
                        text: index > 0 ? "AND" : ""
                        style: AppTextStyle.text11Bold.textTertiary
                    }
                    AppIcon {
                        name: look.kindIcon(modelData.kindIndex)
                        size: DesignMetrics.sp(14)
                        color: look.kindAccent(modelData.kindIndex)
                    }
                    Item { width: DesignMetrics.w(8); height: 1 }
                    AppText {
                        objectName: "stripLabel"
                        width: parent.width - DesignMetrics.w(34) - DesignMetrics.sp(14) - DesignMetrics.w(8)
                        wrapMode: Text.WordWrap
                        text: modelData.label
                        textFormat: Text.PlainText
                        style: AppTextStyle.text13Regular.textPrimary
                    }
                }
            }
        }
    }
}
