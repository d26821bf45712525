import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.SnackBar
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.PromoBanners
import Tessaron.AdminOperations

// "/admin/promo-banners": every announcement banner, newest first, following
// the database live: switch one on or off, delete it, or open the editor on
// it; "New banner" opens the editor on a new one.
Page {
    id: page
    objectName: "adminPromoBannersPage"
    background: Rectangle { color: AppColors.background }

    property Router router

    AppRouterWatch { id: appRouter }
    readonly property Router shownRouter: router ? router : appRouter.value
    AdminPromoBannersWatch { id: watch }
    AdminBannerActionsWatch { id: actions }
    readonly property var banners: watch.value
    readonly property var rows: banners ? banners.rows : []

    readonly property var frequencyLabels: ({ once: "Once", daily: "Once a day", everyLaunch: "Every app open" })

    function openEditor(id) {
        if (shownRouter)
            shownRouter.pushPlainPage("PromoBannerEditorPage", { bannerId: id })
    }
    function toggle(row, value) {
        if (!actions.value)
            return
        actions.value.setActive(row.id, value).then(result => {
            if (result && !result.ok && page.visible)
                SnackBar.showErrorSnackBar(page, result.message)
        })
    }
    function remove(row) {
        const message = "\"" + row.title + "\" will stop showing and be removed."
        const asked = page.DesktopLayout.isActive
            ? DeskDialogs.showDeskConfirm(page, "Delete", message, "Delete banner?", { destructive: true })
            : AppDialogs.showDeleteConfirmation(page, message, "Delete banner?")
        asked.then(yes => {
            if (yes !== true || !actions.value)
                return
            actions.value.remove(row.id).then(result => {
                if (!result || !page.visible)
                    return
                if (result.ok)
                    SnackBar.showSuccessSnackBar(page, result.message)
                else
                    SnackBar.showErrorSnackBar(page, result.message)
            })
        })
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Promo Banners"
        router: page.router
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        readonly property real columnWidth: Math.min(width - 32, page.DesktopLayout.isActive ? 720 : width - 32)

        BusyIndicator {
            objectName: "bannersLoading"
            anchors.centerIn: parent
            running: page.banners !== null && page.banners.loading
            visible: running
        }
        AppText {
            objectName: "bannersError"
            anchors.centerIn: parent
            width: body.columnWidth
            visible: page.banners !== null && !page.banners.loading && page.banners.error !== ""
            text: "Could not load banners: " + (page.banners ? page.banners.error : "")
            style: AppTextStyle.text14Regular.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Column {
            objectName: "bannersEmpty"
            anchors.centerIn: parent
            width: body.columnWidth
            spacing: 8
            visible: page.banners !== null && !page.banners.loading && page.banners.error === "" && page.rows.length === 0
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "megaphone"; size: 56; color: AppColors.textTertiary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "No banners yet"; style: AppTextStyle.text16SemiBold.textPrimary }
            AppText {
                width: parent.width
                text: "Create one to pop up on Home when people open the app."
                style: AppTextStyle.text13Regular.textSecondary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }

        ListView {
            id: list
            objectName: "bannerList"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            anchors.topMargin: 12
            leftMargin: (width - body.columnWidth) / 2
            rightMargin: leftMargin
            clip: true
            spacing: 12
            visible: page.rows.length > 0
            model: page.rows
            footer: Item { width: 1; height: 96 }
            ScrollBar.vertical: ScrollBar { policy: page.DesktopLayout.isActive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
            delegate: DeskAccessibleButton {
                id: tile
                objectName: "bannerTile"
                required property var modelData
                readonly property bool ended: Date.now() >= modelData.expiresAt.getTime()
                readonly property string status: ended ? "Ended" : modelData.isActive ? "Live" : "Paused"
                readonly property color tone: ended ? AppColors.textTertiary : modelData.isActive ? AppColors.gain : "#C98F0A"
                width: body.columnWidth
                padding: 14
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: "Edit banner " + modelData.title
                onClicked: page.openEditor(modelData.id)
                background: Rectangle {
                    radius: 12
                    color: AppColors.card
                    border.width: tile.visualFocus ? 2 : 1
                    border.color: tile.visualFocus ? AppColors.brandGreen : AppColors.border
                }
                contentItem: Item {
                    implicitHeight: Math.max(texts.implicitHeight, 48)
                    Column {
                        id: texts
                        anchors.left: parent.left
                        anchors.right: controls.left
                        anchors.rightMargin: 8
                        spacing: 6
                        Row {
                            spacing: 8
                            Rectangle {
                                objectName: "bannerStatus"
                                width: statusText.implicitWidth + 14; height: 22; radius: 11
                                color: Qt.rgba(tile.tone.r, tile.tone.g, tile.tone.b, 0.14)
                                AppText { id: statusText; anchors.centerIn: parent; text: tile.status; style: AppTextStyle.text11SemiBold; color: tile.tone }
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                objectName: "bannerEnds"
                                text: "Ends " + tile.modelData.endsText
                                style: AppTextStyle.text12Regular.textSecondary
                            }
                        }
                        AppText {
                            width: parent.width
                            text: tile.modelData.title
                            style: AppTextStyle.text15SemiBold.textPrimary
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        AppText {
                            width: parent.width
                            text: "Everyone · " + (page.frequencyLabels[tile.modelData.frequency] ?? "")
                            style: AppTextStyle.text12Regular.textTertiary
                            elide: Text.ElideRight
                        }
                    }
                    Row {
                        id: controls
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        // It shows the stored flag: a refused write leaves it as it was.
                        DeskSwitch {
                            objectName: "bannerSwitch"
                            anchors.verticalCenter: parent.verticalCenter
                            value: tile.modelData.isActive
                            changeAction: on => page.toggle(tile.modelData, on)
                            Accessible.name: "Published"
                        }
                        AdminIconButton {
                            objectName: "deleteBanner"
                            anchors.verticalCenter: parent.verticalCenter
                            iconName: "trash-2"
                            tint: AppColors.loss
                            name: "Delete"
                            onClicked: page.remove(tile.modelData)
                        }
                    }
                }
            }
        }
    }

    RoundButton {
        id: fab
        objectName: "newBanner"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        height: 52
        width: fabRow.implicitWidth + 36
        focusPolicy: Qt.StrongFocus
        Accessible.name: "New banner"
        onClicked: page.openEditor("")
        background: Rectangle { radius: 26; color: AppColors.brandGreen; border.width: fab.visualFocus ? 2 : 0; border.color: AppColors.textPrimary }
        contentItem: Item {
            Row {
                id: fabRow
                anchors.centerIn: parent
                spacing: 8
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "plus"; size: 20; color: "white" }
                AppText { anchors.verticalCenter: parent.verticalCenter; text: "New banner"; style: AppTextStyle.text14SemiBold; color: "white" }
            }
        }
    }
}
