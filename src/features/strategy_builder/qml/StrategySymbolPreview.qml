import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The first four matching symbols as chips, then how many more.
Flow {
    id: preview

    property var symbols: []

    spacing: DesignMetrics.w(5)

    Repeater {
        model: preview.symbols.slice(0, 4)
        delegate: Rectangle {
            required property string modelData
            objectName: "previewSymbol"
            width: symbol.implicitWidth + DesignMetrics.w(14)
            height: symbol.implicitHeight + DesignMetrics.w(8)
            radius: DesignMetrics.w(6)
            color: AppColors.surface
            AppText {
                id: symbol
                anchors.centerIn: parent
                text: parent.modelData
                textFormat: Text.PlainText
                style: AppTextStyle.text11Bold.textSecondary
            }
        }
    }
    AppText {
        objectName: "previewMore"
        visible: preview.symbols.length > 4
        topPadding: DesignMetrics.w(3)
        text: "+" + (preview.symbols.length - 4) + " more"
        style: AppTextStyle.text11Medium.textTertiary
    }
}
