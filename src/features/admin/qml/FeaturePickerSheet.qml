import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Admin

// The body of the sheet in which staff choose the tool a message opens:
// "Search features" over every linkable tool; a tap closes the sheet with the
// tool's key, dismissing it gives nothing.
Column {
    id: picker
    objectName: "featurePicker"
    property var dialog: null
    property string search: ""
    readonly property var shownTools: FeatureChoice.tools(search)

    width: parent ? parent.width : implicitWidth
    spacing: 12

    CustomSearch {
        objectName: "featureSearch"
        width: parent.width
        hint: "Search features"
        Accessible.name: "Search features"
        onChanged: text => picker.search = text
    }
    ListView {
        id: list
        objectName: "featureRows"
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        width: parent.width
        height: Math.min(contentHeight, 480)
        clip: true
        model: picker.shownTools
        delegate: ItemDelegate {
            required property var modelData
            objectName: "featureRow"
            width: list.width
            focusPolicy: Qt.StrongFocus
            Accessible.name: modelData.title
            text: modelData.title
            // Dense: the tool's glyph in brand green, its title over its key.
            topPadding: 6
            bottomPadding: 6
            contentItem: Row {
                spacing: 12
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: modelData.icon
                    size: 20
                    color: AppColors.brandGreen
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: list.width - 32 - 20 - 12
                    AppText {
                        objectName: "featureTitle"
                        width: parent.width
                        text: modelData.title
                        style: AppTextStyle.text14Medium.textPrimary
                        elide: Text.ElideRight
                    }
                    AppText {
                        objectName: "featureKey"
                        width: parent.width
                        text: modelData.key
                        style: AppTextStyle.text11Regular.textTertiary
                        elide: Text.ElideRight
                    }
                }
            }
            onClicked: if (picker.dialog) picker.dialog.closeWith(modelData.key)
            Keys.onReturnPressed: clicked()
        }
    }
}
