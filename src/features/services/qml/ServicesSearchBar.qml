import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The search bar of the hub: a back arrow that leaves the search, the field
// (focused when the bar shows) and a clear button while it holds text.
Rectangle {
    id: bar
    objectName: "searchBar"

    property bool active: false

    signal backRequested()
    signal textEdited(string text)

    color: AppColors.appBarBackground

    onActiveChanged: {
        field.text = ""
        if (active)
            field.forceActiveFocus()
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            objectName: "searchBack"
            Layout.preferredWidth: 56
            Layout.fillHeight: true
            AppIcon { anchors.centerIn: parent; name: "arrow-left"; size: 22; color: AppColors.textPrimary }
            MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: bar.backRequested() }
            Accessible.role: Accessible.Button
            Accessible.name: "Back"
        }
        TextField {
            id: field
            objectName: "searchField"
            Layout.fillWidth: true
            placeholderText: "Search services..."
            placeholderTextColor: AppColors.textTertiary
            color: AppColors.textPrimary
            font.pixelSize: DesignMetrics.sp(15)
            background: null
            selectByMouse: true
            onTextChanged: bar.textEdited(text)
        }
        Item {
            objectName: "clearButton"
            Layout.preferredWidth: 44
            Layout.fillHeight: true
            visible: field.text !== ""
            AppIcon { anchors.centerIn: parent; name: "x"; size: 20; color: AppColors.textSecondary }
            MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: field.text = "" }
            Accessible.role: Accessible.Button
            Accessible.name: "Clear"
        }
        Item { Layout.preferredWidth: 8 }
    }
}
