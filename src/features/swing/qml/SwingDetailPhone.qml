import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.Swing

// The phone body of the swing detail: the app bar, then the loading card,
// the failure with "Try again", or the view; "Open stock page" at the foot.
Rectangle {
    id: phone
    objectName: "swingDetailPhone"

    property var detail: null

    color: AppColors.background

    CustomAppBar {
        id: appBar
        objectName: "swingDetailAppBar"
        width: parent.width
        title: phone.detail ? phone.detail.code : ""
        subtitle: phone.detail ? phone.detail.companyName : ""
        toolbarHeight: 56
        actions: [
            ToolButton {
                objectName: "detailHelp"
                Accessible.name: "How to read this"
                ToolTip.text: "How to read this"
                contentItem: AppIcon { name: "circle-help"; size: DesignMetrics.sp(20) }
                onClicked: phone.detail.showLearn()
            }
        ]
    }

    Item {
        id: middle
        anchors.top: appBar.bottom
        anchors.bottom: openBar.top
        width: parent.width

        SwingLoadingCard {
            objectName: "detailLoading"
            x: DesignMetrics.w(16)
            y: DesignMetrics.w(16)
            width: parent.width - 2 * DesignMetrics.w(16)
            visible: phone.detail && phone.detail.analysisState === "loading"
            message: "Reading the turns..."
        }
        SwingErrorCard {
            objectName: "detailError"
            x: DesignMetrics.w(16)
            y: DesignMetrics.w(16)
            width: parent.width - 2 * DesignMetrics.w(16)
            visible: phone.detail && phone.detail.analysisState === "error"
            title: "Could not open this stock"
            message: phone.detail && phone.detail.analysisSource
                     ? phone.detail.analysisSource.error.replace("Exception: ", "") : ""
            onRetry: phone.detail.retryAnalysis()
        }
        Loader {
            anchors.fill: parent
            active: phone.detail && phone.detail.analysisState === "data"
            sourceComponent: SwingDetailView { detail: phone.detail }
        }
    }

    Rectangle {
        id: openBar
        objectName: "openStockPage"
        anchors.bottom: parent.bottom
        width: parent.width
        height: DesignMetrics.w(46)
        color: AppColors.brandGreen
        Accessible.role: Accessible.Button
        Accessible.name: "Open stock page"
        Row {
            anchors.centerIn: parent
            spacing: DesignMetrics.w(8)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "external-link"
                size: DesignMetrics.sp(16)
                color: "white"
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Open stock page"
                style: AppTextStyle.text14SemiBold.white
            }
        }
        TapHandler { onTapped: phone.detail.openStock() }
    }
}
