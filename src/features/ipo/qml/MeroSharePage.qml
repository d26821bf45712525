import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Web
import Tessaron.Ipo

// "/mero-share": the depository's MeroShare site inside the app. It fills in
// nothing and runs no script; the user signs in on the site itself.
Page {
    id: root
    objectName: "meroSharePage"
    background: Rectangle { color: AppColors.background }

    IpoLinksWatch { id: links }
    MeroSharePageState {
        id: pageState
        objectName: "pageState"
        surface: view.surface
        address: view.url
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Mero Share"
        toolbarHeight: 56
    }

    Item {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Rectangle { anchors.fill: parent; color: AppColors.background }
        WebPageView {
            id: view
            objectName: "webView"
            anchors.fill: parent
            url: links.value ? links.value.meroShareUrl : ""
            // An address the view will not open never reaches the surface.
            onRefused: address => { if (address !== "") pageState.onLoadError("refused " + address) }
        }
        BusyIndicator {
            objectName: "spinner"
            anchors.centerIn: parent
            running: pageState.loading && pageState.errorText === ""
            visible: running
        }
        Rectangle {
            anchors.fill: parent
            visible: pageState.errorText !== ""
            color: AppColors.background
            ColumnLayout {
                objectName: "errorPanel"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                spacing: 12
                AppIcon { Layout.alignment: Qt.AlignHCenter; name: "alert-circle"; size: 64; color: "#FF8A80" }
                AppText {
                    objectName: "errorText"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: pageState.errorText
                    style: AppTextStyle.text16Regular
                }
                AppButton {
                    objectName: "retry"
                    Layout.alignment: Qt.AlignHCenter
                    label: "Retry"
                    onClicked: pageState.retry()
                }
            }
        }
    }
}
