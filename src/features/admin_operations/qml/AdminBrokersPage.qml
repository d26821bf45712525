import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.SnackBar
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.MyBrokers
import Tessaron.AdminOperations

// "/admin/brokers": the broker directory staff keep in "my_brokers", in its
// stored order. Adding, editing, deleting and a saved order show as soon as
// the database has them. In reorder mode the working order changes only on
// this page until "Save Order"; "Cancel" drops it.
Page {
    id: page
    objectName: "adminBrokersPage"
    background: Rectangle { color: AppColors.background }

    property Router router
    property bool reordering: false

    AdminBrokersWatch { id: watch }
    MyBrokersActionsWatch { id: actions }
    readonly property var brokers: watch.value
    readonly property var rows: brokers ? brokers.rows : []

    ListModel { id: working }
    function startReorder() {
        working.clear()
        for (const row of rows)
            working.append({ brokerId: row.id, name: row.name })
        reordering = true
    }
    function move(from, to) {
        if (to >= 0 && to < working.count)
            working.move(from, to, 1)
    }
    function saveOrder() {
        if (!brokers)
            return
        const ids = []
        for (let i = 0; i < working.count; ++i)
            ids.push(working.get(i).brokerId)
        brokers.saveOrder(ids).then(result => {
            if (!result || !result.message || !page.visible)
                return
            if (result.ok) {
                page.reordering = false
                SnackBar.showSuccessSnackBar(page, result.message)
            } else {
                SnackBar.showErrorSnackBar(page, result.message)
            }
        })
    }
    property var editedBroker: null
    function editBroker(broker) {
        editedBroker = broker
        const shown = page.DesktopLayout.isActive
            ? DeskDialogs.showDeskSheetDialog(page, formComponent, { maxWidth: 520, heightFactor: 0.8 })
            : sheetHost.createObject(page).presentWith(formComponent)
        return shown
    }
    function deleteBroker(broker) {
        if (!broker.id || !brokers)
            return
        const message = "Are you sure you want to delete \"" + broker.name + "\"?"
        const asked = page.DesktopLayout.isActive
            ? DeskDialogs.showDeskConfirm(page, "Delete", message, "Delete Broker", { destructive: true })
            : AppDialogs.showDeleteConfirmation(page, message, "Delete Broker")
        asked.then(yes => {
            if (yes !== true)
                return
            page.brokers.remove(broker.id).then(result => {
                if (!result || !result.message || !page.visible)
                    return
                if (result.ok)
                    SnackBar.showSnackBar(page, result.message)
                else
                    SnackBar.showErrorSnackBar(page, result.message)
            })
        })
    }

    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; body.padding: 20 }
    }
    Component {
        id: formComponent
        AdminBrokerForm { broker: page.editedBroker; brokers: page.brokers }
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Manage Brokers"
        router: page.router
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        readonly property real columnWidth: Math.min(width - 32, page.DesktopLayout.isActive ? 760 : width - 32)

        BusyIndicator {
            objectName: "brokersLoading"
            anchors.centerIn: parent
            running: page.brokers !== null && page.brokers.loading
            visible: running
        }
        AppText {
            objectName: "brokersError"
            anchors.centerIn: parent
            width: body.columnWidth
            visible: page.brokers !== null && !page.brokers.loading && page.brokers.error !== ""
            text: "Error: " + (page.brokers ? page.brokers.error : "")
            style: AppTextStyle.text14Regular.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Column {
            objectName: "brokersEmpty"
            anchors.centerIn: parent
            spacing: 8
            visible: page.brokers !== null && !page.brokers.loading && page.brokers.error === "" && page.rows.length === 0
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "building-2"; size: 56; color: AppColors.textTertiary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "No brokers added yet"; style: AppTextStyle.text16SemiBold.textPrimary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Tap + to add your first broker"; style: AppTextStyle.text13Regular.textSecondary }
        }

        Item {
            id: header
            visible: page.rows.length > 0
            x: (parent.width - width) / 2
            y: 12
            width: body.columnWidth
            height: visible ? 40 : 0
            AppText {
                objectName: "brokerCount"
                anchors.verticalCenter: parent.verticalCenter
                text: page.rows.length + " Brokers"
                style: AppTextStyle.text15SemiBold.textPrimary
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Button {
                    objectName: "reorderButton"
                    visible: !page.reordering
                    flat: true
                    focusPolicy: Qt.StrongFocus
                    icon.source: ""
                    text: "Reorder"
                    Accessible.name: "Reorder"
                    onClicked: page.startReorder()
                    contentItem: Row {
                        spacing: 6
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "grip-vertical"; size: 16; color: AppColors.brandGreen }
                        AppText { anchors.verticalCenter: parent.verticalCenter; text: "Reorder"; style: AppTextStyle.text13SemiBold; color: AppColors.brandGreen }
                    }
                    background: Rectangle { radius: 16; color: Qt.rgba(0, 0.62, 0.447, 0.1); border.width: parent.visualFocus ? 2 : 0; border.color: AppColors.brandGreen }
                }
                Button {
                    objectName: "cancelReorder"
                    visible: page.reordering
                    flat: true
                    focusPolicy: Qt.StrongFocus
                    text: "Cancel"
                    Accessible.name: "Cancel"
                    onClicked: page.reordering = false
                    contentItem: AppText { text: "Cancel"; style: AppTextStyle.text13SemiBold.textSecondary }
                    background: Rectangle { radius: 8; color: "transparent"; border.width: parent.visualFocus ? 2 : 0; border.color: AppColors.border }
                }
                CustomButton {
                    objectName: "saveOrder"
                    visible: page.reordering
                    height: 34
                    horizontalPadding: 14
                    label: "Save Order"
                    textStyle: AppTextStyle.text13SemiBold
                    activeFocusOnTab: true
                    onPressed: page.saveOrder()
                    Keys.onReturnPressed: page.saveOrder()
                }
            }
        }

        ListView {
            id: list
            objectName: "brokerList"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.top: header.bottom
            anchors.topMargin: 8
            anchors.bottom: parent.bottom
            x: (parent.width - width) / 2
            width: body.columnWidth
            clip: true
            spacing: 10
            visible: page.rows.length > 0
            model: page.reordering ? working : page.rows
            footer: Item { width: 1; height: 88 }
            ScrollBar.vertical: ScrollBar { policy: page.DesktopLayout.isActive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
            delegate: Loader {
                required property int index
                required property var model
                width: list.width
                sourceComponent: page.reordering ? reorderCard : brokerCard
                property var entry: page.reordering ? ({ id: model.brokerId, name: model.name }) : page.rows[index]
                property int position: index
            }
        }
    }

    Component {
        id: brokerCard
        Rectangle {
            objectName: "brokerCard"
            readonly property var broker: parent ? parent.entry : ({})
            readonly property int position: parent ? parent.position : 0
            height: 84
            radius: 12
            color: AppColors.card
            border.width: 1
            border.color: AppColors.border
            Rectangle {
                id: badge
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 36; height: 36; radius: 8
                color: Qt.rgba(0, 0.62, 0.447, 0.12)
                AppText { anchors.centerIn: parent; text: parent.parent.position + 1; style: AppTextStyle.text14Bold; color: AppColors.brandGreen }
            }
            Column {
                anchors.left: badge.right
                anchors.leftMargin: 12
                anchors.right: buttons.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                AppText { width: parent.width; text: broker.name; style: AppTextStyle.text15SemiBold.textPrimary; elide: Text.ElideRight }
                Row {
                    spacing: 6
                    width: parent.width
                    Rectangle {
                        id: codeChip
                        visible: broker.brokerCode !== ""
                        width: codeText.implicitWidth + 12; height: 18; radius: 4
                        color: Qt.rgba(0.486, 0.227, 0.929, 0.12)
                        AppText { id: codeText; anchors.centerIn: parent; text: "Code: " + broker.brokerCode; style: AppTextStyle.text11SemiBold; color: "#7C3AED" }
                    }
                    AppText {
                        width: parent.width - (codeChip.visible ? codeChip.width + parent.spacing : 0)
                        text: broker.email
                        style: AppTextStyle.text12Regular.textSecondary
                        elide: Text.ElideRight
                    }
                }
                AppText { width: parent.width; text: broker.phone; style: AppTextStyle.text12Regular.textSecondary; elide: Text.ElideRight }
            }
            Row {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                AdminIconButton {
                    objectName: "brokerWebsite"
                    visible: broker.website !== ""
                    iconName: "globe"
                    tint: AppColors.info
                    name: "Open website of " + broker.name
                    onClicked: if (actions.value) actions.value.launchUrl(broker.website)
                }
                AdminIconButton {
                    objectName: "editBroker"
                    iconName: "pencil"
                    tint: AppColors.brandGreen
                    name: "Edit " + broker.name
                    onClicked: page.editBroker(broker)
                }
                AdminIconButton {
                    objectName: "deleteBroker"
                    iconName: "trash-2"
                    tint: AppColors.loss
                    name: "Delete " + broker.name
                    onClicked: page.deleteBroker(broker)
                }
            }
        }
    }

    Component {
        id: reorderCard
        Rectangle {
            id: dragged
            objectName: "reorderCard"
            readonly property var broker: parent ? parent.entry : ({})
            readonly property int position: parent ? parent.position : 0
            height: 56
            radius: 12
            color: AppColors.card
            border.width: 1
            border.color: Qt.rgba(0, 0.62, 0.447, 0.5)
            // Drawn raised while it is dragged; dropped, it takes the place it is over.
            z: grab.active ? 10 : 0
            scale: grab.active ? 1.02 : 1
            Behavior on scale { NumberAnimation { duration: 120 } }
            Item {
                id: handle
                objectName: "dragHandle"
                width: 40
                height: parent.height
                AppIcon { x: 12; anchors.verticalCenter: parent.verticalCenter; name: "grip-vertical"; size: 18; color: grab.active ? AppColors.brandGreen : AppColors.textTertiary }
                DragHandler {
                    id: grab
                    target: dragged
                    xAxis.enabled: false
                    // The list does not scroll away under a card being dragged.
                    grabPermissions: PointerHandler.TakeOverForbidden
                    property point lastPoint
                    onCentroidChanged: if (active) lastPoint = centroid.scenePosition
                    // Dropped, the card takes the place under the pointer.
                    onActiveChanged: {
                        if (active)
                            return
                        const from = dragged.position
                        const over = list.contentItem.mapFromItem(null, lastPoint.x, lastPoint.y)
                        let to = list.indexAt(list.width / 2, over.y)
                        if (to < 0)
                            to = over.y < 0 ? 0 : working.count - 1
                        dragged.y = 0
                        page.move(from, to)
                    }
                }
            }
            Rectangle {
                id: square
                anchors.left: handle.right
                anchors.verticalCenter: parent.verticalCenter
                width: 30; height: 30; radius: 6
                color: Qt.rgba(0, 0.62, 0.447, 0.12)
                AppText { anchors.centerIn: parent; text: parent.parent.position + 1; style: AppTextStyle.text13Bold; color: AppColors.brandGreen }
            }
            Column {
                anchors.left: square.right
                anchors.leftMargin: 10
                anchors.right: moves.left
                anchors.verticalCenter: parent.verticalCenter
                AppText { width: parent.width; text: broker.name; style: AppTextStyle.text14SemiBold.textPrimary; elide: Text.ElideRight }
                AppText { visible: broker.id !== ""; width: parent.width; text: "Code: " + broker.id; style: AppTextStyle.text11Regular.textTertiary; elide: Text.ElideRight }
            }
            Row {
                id: moves
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                AdminIconButton {
                    objectName: "moveUp"
                    enabled: position > 0
                    iconName: "arrow-up"
                    name: "Move " + broker.name + " up"
                    onClicked: page.move(position, position - 1)
                }
                AdminIconButton {
                    objectName: "moveDown"
                    enabled: position < working.count - 1
                    iconName: "arrow-down"
                    name: "Move " + broker.name + " down"
                    onClicked: page.move(position, position + 1)
                }
            }
        }
    }

    RoundButton {
        objectName: "addBroker"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        width: 56; height: 56
        focusPolicy: Qt.StrongFocus
        Accessible.name: "Add Broker"
        onClicked: page.editBroker(null)
        background: Rectangle { radius: 28; color: AppColors.brandGreen; border.width: parent.visualFocus ? 2 : 0; border.color: AppColors.textPrimary }
        contentItem: AppIcon { name: "plus"; size: 26; color: "white" }
    }
}
