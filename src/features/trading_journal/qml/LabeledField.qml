import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A label over a compact numeric input, or over a computed read-only box
// that shows its value or, without one, the hint.
ColumnLayout {
    id: labeled
    property string label
    property string hint
    property string text
    property bool decimal: false
    property bool computed: false
    property string value
    property color valueColor: AppColors.textPrimary
    signal edited(string text)

    spacing: DesignMetrics.w(4)
    AppText { text: labeled.label; style: AppTextStyle.text11Medium.textTertiary; elide: Text.ElideRight; Layout.fillWidth: true }
    JournalTextField {
        visible: !labeled.computed
        Layout.fillWidth: true
        compact: true
        numeric: true
        decimal: labeled.decimal
        placeholderText: labeled.hint
        text: labeled.text
        onTextEdited: labeled.edited(text)
    }
    Rectangle {
        visible: labeled.computed
        Layout.fillWidth: true
        implicitHeight: DesignMetrics.w(40)
        radius: DesignMetrics.w(10)
        color: Qt.alpha(AppColors.container, 0.6)
        border.color: AppColors.border
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            x: DesignMetrics.w(12)
            width: parent.width - 2 * x
            elide: Text.ElideRight
            text: labeled.value !== "" ? labeled.value : labeled.hint
            style: labeled.value !== "" ? AppTextStyle.text13SemiBold : AppTextStyle.text13Regular
            color: labeled.value !== "" ? labeled.valueColor : AppColors.textTertiary
        }
    }
}
