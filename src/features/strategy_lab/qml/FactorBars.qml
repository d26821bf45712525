import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// One labelled bar per factor, in list order: [{color, label, strength 0..1}].
Column {
    id: bars

    property var factors: []

    spacing: DesignMetrics.w(6)
    Accessible.ignored: true

    Repeater {
        model: bars.factors
        delegate: Row {
            id: factorRow
            required property var modelData
            required property int index
            objectName: "factor_" + index
            width: bars.width
            spacing: DesignMetrics.w(8)
            AppText {
                width: DesignMetrics.w(64)
                anchors.verticalCenter: parent.verticalCenter
                text: factorRow.modelData.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                style: AppTextStyle.text11Regular.color(AppColors.textSecondary)
            }
            StrategyBarPainter {
                objectName: "factorBar"
                width: Math.max(0, factorRow.width - DesignMetrics.w(72))
                height: DesignMetrics.w(7)
                anchors.verticalCenter: parent.verticalCenter
                fraction: factorRow.modelData.strength
                bar: factorRow.modelData.color
                track: Qt.alpha(AppColors.textTertiary, 0.16)
            }
        }
    }
}
