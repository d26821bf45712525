import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Market
import Tessaron.MyBrokers

// "/my-brokers": the exchange's active broker firms by member number. A card
// calls its broker or opens the details sheet, whose rows copy on a long
// press and whose buttons call or open the broker's trading terminal.
Page {
    id: root
    objectName: "myBrokersPage"
    background: Rectangle { color: AppColors.background }

    readonly property var brokers: brokersWatch.value
    readonly property var actions: actionsWatch.value
    readonly property bool waiting: brokers === null || brokers.loading

    BrokersWatch { id: brokersWatch }
    MyBrokersActionsWatch { id: actionsWatch }

    function call(phone) {
        if (actions && phone)
            actions.makePhoneCall(phone)
    }
    function openTerminal(address) {
        if (actions && address)
            actions.launchUrl(address)
    }
    // The broker the open sheet shows.
    property var sheetBroker: null
    function showDetails(broker) {
        sheetBroker = broker
        const sheet = sheetHost.createObject(root)
        sheet.presentWith(detailsComponent)
        return sheet
    }

    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; sheetColor: AppColors.background; maxHeightRatio: 0.9 }
    }
    Component {
        id: detailsComponent
        BrokerDetailsSheet {
            broker: root.sheetBroker
            actions: root.actions
        }
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Brokers"
        toolbarHeight: 56
    }

    Item {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        ListLoadingWidget {
            objectName: "brokersLoading"
            anchors.fill: parent
            visible: root.waiting
            itemCount: 8
        }
        ErrorStateWidget {
            objectName: "brokersError"
            anchors.fill: parent
            visible: !root.waiting && root.brokers.error !== ""
            message: root.brokers ? root.brokers.error : ""
        }
        EmptyStateWidget {
            objectName: "brokersEmpty"
            anchors.fill: parent
            visible: !root.waiting && root.brokers.error === "" && root.brokers.isEmpty
            icon: "briefcase"
            title: "No brokers available"
            message: "Broker information will appear here when available."
        }
        ListView {
            id: list
            objectName: "brokersList"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            visible: !root.waiting && root.brokers.error === "" && !root.brokers.isEmpty
            clip: true
            spacing: DesignMetrics.w(10)
            topMargin: DesignMetrics.w(12)
            bottomMargin: DesignMetrics.w(16)
            model: root.brokers ? root.brokers.brokers : null
            delegate: BrokerCard {
                required property var modelData
                x: DesignMetrics.w(16)
                width: list.width - 2 * x
                broker: modelData
                onCallTapped: root.call(modelData.contactNumber)
                onOpened: root.showDetails(modelData)
            }
        }
    }
}
