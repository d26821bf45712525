import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.FundamentalScanner

// The phone's search of the rows already held: every edit reports the text;
// a text set from outside (a reset) replaces what is typed.
Rectangle {
    id: box

    property string text

    signal edited(string value)
    signal selectionClick()

    onTextChanged: if (field.text !== text) field.text = text

    implicitHeight: DesignMetrics.w(44)
    radius: DesignMetrics.w(12)
    color: AppColors.card
    border.color: AppColors.border

    Row {
        x: DesignMetrics.w(12)
        width: parent.width - 2 * DesignMetrics.w(12)
        height: parent.height
        spacing: DesignMetrics.w(8)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "search"; size: DesignMetrics.sp(16); color: AppColors.textTertiary }
        TextField {
            id: field
            objectName: "searchText"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - DesignMetrics.sp(16) - (clear.visible ? clear.width + parent.spacing : 0) - parent.spacing
            placeholderText: "Search symbol or company"
            inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
            EnterKey.type: Qt.EnterKeySearch
            background: null
            color: AppColors.textPrimary
            placeholderTextColor: AppColors.textTertiary
            text: box.text
            onTextEdited: box.edited(text)
        }
        Item {
            id: clear
            objectName: "searchClear"
            anchors.verticalCenter: parent.verticalCenter
            visible: box.text.length > 0
            width: DesignMetrics.w(28)
            height: DesignMetrics.w(28)
            AppIcon { anchors.centerIn: parent; name: "x"; size: DesignMetrics.sp(16); color: AppColors.textTertiary }
            TapHandler {
                onTapped: {
                    box.selectionClick()
                    field.text = ""
                    box.edited("")
                }
            }
        }
    }
}
