import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme

// "#", "Symbol" and the three value columns, the sort's metric first.
RowLayout {
    id: header

    property bool byYield: false

    spacing: 8

    AppText { Layout.preferredWidth: 24; text: "#"; style: AppTextStyle.text11Medium.textTertiary }
    AppText { Layout.fillWidth: true; text: "Symbol"; style: AppTextStyle.text11Medium.textTertiary }
    Repeater {
        model: header.byYield ? ["Yield %", "LTP", "Total %"] : ["Total %", "LTP", "Yield %"]
        delegate: AppText {
            required property string modelData
            required property int index
            objectName: "header" + index
            Layout.preferredWidth: 64
            horizontalAlignment: Text.AlignRight
            text: modelData
            style: AppTextStyle.text11Medium.textTertiary
        }
    }
    Item { Layout.preferredWidth: 18 }
}
