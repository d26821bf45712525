import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// A rounded search field: a magnifier, then one line of text. `changed`
// reports every edit the user makes with the whole text; `text` holds it.
Rectangle {
    id: search

    property string hint
    property alias text: field.text

    signal changed(string text)

    implicitWidth: 240
    implicitHeight: 48
    radius: 8
    color: AppColors.container

    AppIcon {
        // Centred in a square of the field's height, as a leading icon is.
        x: (search.height - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        name: "search"
        size: 20
        color: AppColors.textTertiary
    }

    TextField {
        id: field
        objectName: "field"
        anchors.fill: parent
        leftPadding: search.height
        rightPadding: 16
        topPadding: 14
        bottomPadding: 14
        background: null
        font: AppTextStyle.text14Regular.font
        color: AppColors.textPrimary
        placeholderText: search.hint
        placeholderTextColor: AppColors.textTertiary
        selectByMouse: true
        onTextEdited: search.changed(text)
    }
}
