import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Ipo

// "/ipo-result": every saved BOID's allotment for one company of the
// depository's result site, checked one at a time; a finished tile opens its
// detail sheet, and all finished ones share as one picture.
Page {
    id: root
    objectName: "ipoResultPage"
    background: Rectangle { color: AppColors.background }

    readonly property var page: watch.value
    readonly property string boot: page ? page.bootState : "loadingWebview"
    // The saved logins could not be read: said so, never "No saved BOIDs".
    readonly property bool loginsFailed: logins.value !== null && logins.value.phase === "failed"

    IpoResultWatch { id: watch }
    MeroShareLoginsWatch { id: logins }
    IpoLinksWatch { id: links }

    function fillBoids() {
        if (page && logins.value && logins.value.loaded)
            logins.value.fillResultPage(page)
    }
    Connections {
        target: logins.value
        function onStateChanged() { root.fillBoids() }
    }
    onPageChanged: {
        fillBoids()
        if (page)
            page.setPageHost(siteHost)
        if (page && page.bootState === "loadingWebview")
            page.start()
    }
    // The result site's own page, never shown: the site's calls are made from it.
    Item {
        id: siteHost
        objectName: "resultSiteHost"
        width: 1
        height: 1
        visible: false
    }

    function openPicker() {
        const host = root.Window.window ? root.Window.window.contentItem : root
        pickerHost.createObject(host, { destroyOnClose: true }).presentWith(pickerBody)
    }
    function openDetail(credId) {
        const host = root.Window.window ? root.Window.window.contentItem : root
        detailArgs = page.detailOf(credId, links.value ? links.value.webSiteUrl : "")
        detailHost.createObject(host, { destroyOnClose: true }).presentWith(detailBody)
    }
    property var detailArgs: ({})
    Component { id: pickerHost; AppBottomSheet { initialSize: 0.85; minSize: 0.5; maxSize: 0.95 } }
    Component { id: pickerBody; IpoCompanyPicker { page: root.page } }
    Component { id: detailHost; AppBottomSheet { initialSize: 0.72; minSize: 0.5; maxSize: 0.95; barrierColor: "#8c000000" } }
    Component {
        id: detailBody
        IpoResultDetailSheet {
            Component.onCompleted: detail = root.detailArgs
            webSite: links.value ? links.value.webSiteUrl : ""
            domain: links.value ? links.value.webSiteDomain : ""
        }
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "IPO Result"
        toolbarHeight: 56
    }

    BrandedShareScope {
        id: batchScope
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: Math.min(parent.width, 960)
        anchors.horizontalCenter: parent.horizontalCenter
        framed: false
        prewarm: false
        captureWidth: 360
        link: links.value ? links.value.webSiteUrl : ""
        contentKey: root.page && root.page.canShareBatch ? JSON.stringify(root.page.batchCard()) : ""
        shareText: root.page && root.page.selectedCompanyId > 0
            ? (root.page.selectedCompany.scrip === "" ? "this IPO" : root.page.selectedCompany.scrip)
              + " IPO result — checked on Tessaron 👉 " + (links.value ? links.value.webSiteUrl : "")
            : ""
        shareCard: Component {
            IpoShareCard {
                readonly property var card: root.page ? root.page.batchCard() : ({})
                single: false
                name: card.name || ""
                scrip: card.scrip || ""
                batch: card
                webSite: links.value ? links.value.webSiteUrl : ""
                domain: links.value ? links.value.webSiteDomain : ""
            }
        }

        Flickable {
            anchors.fill: parent
            contentHeight: body.implicitHeight + 32
            clip: true

            ColumnLayout {
                id: body
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12

                // Boot states
                ColumnLayout {
                    objectName: "booting"
                    visible: root.boot === "loadingWebview" || root.boot === "fetchingList"
                    Layout.fillWidth: true
                    spacing: 8
                    BusyIndicator { Layout.alignment: Qt.AlignHCenter; running: parent.visible }
                    AppText {
                        Layout.alignment: Qt.AlignHCenter
                        text: root.boot === "loadingWebview" ? "Opening the result site…" : "Loading companies…"
                        style: AppTextStyle.text13Medium.textSecondary
                    }
                }
                ColumnLayout {
                    objectName: "bootError"
                    visible: root.boot === "error"
                    Layout.fillWidth: true
                    spacing: 8
                    AppIcon { Layout.alignment: Qt.AlignHCenter; name: "alert-circle"; size: 40; color: AppColors.loss }
                    AppText { Layout.alignment: Qt.AlignHCenter; text: "Couldn't open the result site"; style: AppTextStyle.text15SemiBold }
                    AppText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: root.page ? root.page.bootError : ""; style: AppTextStyle.text12Regular.textSecondary }
                    AppButton { Layout.alignment: Qt.AlignHCenter; label: "Retry"; onClicked: root.page.start() }
                }

                // Ready
                PressableCard {
                    objectName: "companyButton"
                    accessibleName: root.page && root.page.selectedCompanyId > 0 ? root.page.selectedCompany.name : "Choose a company"
                    visible: root.boot === "ready"
                    Layout.fillWidth: true
                    implicitHeight: 56
                    onTapped: root.openPicker()
                    RowLayout {
                        width: parent.width
                        height: parent.height
                        AppIcon { name: "building-2"; size: 18; color: AppColors.textSecondary }
                        AppText {
                            Layout.fillWidth: true
                            text: root.page && root.page.selectedCompanyId > 0 ? root.page.selectedCompany.name : "Choose a company"
                            style: AppTextStyle.text14SemiBold
                            elide: Text.ElideRight
                        }
                        AppIcon { name: "chevron-down"; size: 18; color: AppColors.textTertiary }
                    }
                }
                AppText {
                    visible: root.boot === "ready" && root.page && root.page.selectedCompanyId > 0 && !root.page.selectedCompany.published
                    text: "Result not published yet"
                    style: AppTextStyle.text12Medium.color("#C98F0A")
                }

                RowLayout {
                    visible: root.boot === "ready"
                    Layout.fillWidth: true
                    AppText { Layout.fillWidth: true; text: "Saved BOIDs"; style: AppTextStyle.text15SemiBold }
                    AppText { objectName: "progress"; text: root.page ? root.page.progressText : ""; style: AppTextStyle.text12Medium.textSecondary }
                }
                BusyIndicator { visible: root.boot === "ready" && root.page && root.page.boidsLoading && !root.loginsFailed; running: visible; Layout.alignment: Qt.AlignHCenter }
                ErrorStateWidget {
                    objectName: "boidsError"
                    visible: root.boot === "ready" && root.loginsFailed && root.page && root.page.tiles.length === 0
                    Layout.fillWidth: true
                    Layout.preferredHeight: 220
                    title: "Couldn't read your saved logins"
                    message: logins.value ? logins.value.error : ""
                    retryable: true
                    onRetry: logins.value.refresh()
                }
                EmptyStateWidget {
                    objectName: "noBoids"
                    visible: root.boot === "ready" && root.page && !root.page.boidsLoading && root.page.tiles.length === 0
                             && !root.loginsFailed
                    Layout.fillWidth: true
                    Layout.preferredHeight: 200
                    icon: "key-round"
                    title: "No saved BOIDs"
                    message: "Add a MeroShare login with its BOID to check results"
                }
                Repeater {
                    model: root.boot === "ready" && root.page ? root.page.tiles : []
                    delegate: PressableCard {
                        id: tile
                        required property var modelData
                        objectName: "tile_" + modelData.credId
                        accessibleName: modelData.label
                        readonly property color tone: modelData.outcome === "allotted" ? AppColors.gain : modelData.outcome === "notAllotted" ? AppColors.loss : "#C98F0A"
                        Layout.fillWidth: true
                        implicitHeight: 64
                        onTapped: if (modelData.status === "done" && root.page.selectedCompanyId > 0) root.openDetail(modelData.credId)
                        RowLayout {
                            width: parent.width
                            height: parent.height
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                AppText { Layout.fillWidth: true; text: modelData.label; style: AppTextStyle.text14SemiBold; elide: Text.ElideRight }
                                AppText { text: modelData.masked; style: AppTextStyle.text12Regular.textTertiary }
                            }
                            BusyIndicator { visible: modelData.status === "checking"; running: visible; Layout.preferredWidth: 24; Layout.preferredHeight: 24 }
                            AppText {
                                visible: modelData.status === "pending"
                                text: "Waiting"
                                style: AppTextStyle.text12Medium.textTertiary
                            }
                            Rectangle {
                                visible: modelData.status === "done"
                                radius: 8
                                color: Qt.alpha(tile.tone, 0.14)
                                implicitWidth: chipText.implicitWidth + 14
                                implicitHeight: chipText.implicitHeight + 6
                                AppText {
                                    id: chipText
                                    anchors.centerIn: parent
                                    text: (modelData.outcome === "allotted" && modelData.units > 0 ? modelData.units + " units" : modelData.chip || "")
                                    style: AppTextStyle.text11Bold.color(tile.tone)
                                }
                            }
                        }
                    }
                }
                BigCtaButton {
                    objectName: "checkAll"
                    visible: root.boot === "ready"
                    Layout.fillWidth: true
                    label: "Check all"
                    busyLabel: "Checking…"
                    icon: "search-check"
                    busy: root.page ? root.page.checking : false
                    active: root.page !== null && root.page.selectedCompanyId > 0 && root.page.tiles.length > 0
                    onTap: () => root.page.checkAll()
                }
                AppButton {
                    objectName: "shareAll"
                    visible: root.boot === "ready" && root.page && root.page.canShareBatch && !root.page.checking
                    Layout.fillWidth: true
                    label: batchScope.busy ? "Preparing image…" : "Share all results"
                    type: ButtonType.Secondary
                    onClicked: batchScope.share()
                }
            }
        }
    }
}
