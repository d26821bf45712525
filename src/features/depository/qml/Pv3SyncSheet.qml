import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.Depository

// Brings a depository login's shares into one portfolio: the login, what to
// bring in, the sync's stages, the review, a confirmation when stocks already
// held change, the save. Closes with the count saved (0 from "Done" with
// nothing new); dismissed, with nothing.
Pv3SheetScaffold {
    id: sheet
    objectName: "syncSheet"

    property string portfolioId: ""
    readonly property var sync: syncWatch.value
    readonly property string phase: sync ? sync.phase : "chooseAccount"
    readonly property var review: sync ? sync.review : ({})
    readonly property var life: ({ shown: true })

    signal mediumImpact()
    signal heavyImpact()

    DepositorySyncWatch { id: syncWatch }
    Connections {
        target: sheet.sync
        function onMediumImpact() { sheet.mediumImpact() }
        function onHeavyImpact() { sheet.heavyImpact() }
    }
    Component.onDestruction: life.shown = false

    title: ({
        chooseAccount: "Sync from MeroShare", chooseScope: "What should we bring in?", syncing: "Syncing",
        review: review.title || "", confirm: "Before we add these", committing: "Saving", failed: "Sync failed"
    })[phase]
    subtitle: ({
        chooseAccount: sync && sync.accounts.length > 0 ? "Pick the account you want to bring in." : "",
        chooseScope: "You can sync again any time and change this.",
        syncing: "This usually takes a few seconds.",
        review: review.subtitle || "",
        confirm: "This will change stocks you already have.",
        committing: "", failed: ""
    })[phase]

    function openLinkSheet() {
        const life = sheet.life
        Pv3Sheets.showPv3Sheet(sheet, linkSheet).then(linked => {
            if (life.shown && linked === true && sheet.sync)
                sheet.sync.reloadAccounts()
        })
    }
    function save() {
        const life = sheet.life
        sheet.sync.commit(sheet.portfolioId).then(count => {
            if (life.shown && count >= 0)
                sheet.close(count)
        })
    }
    function addPressed() {
        const life = sheet.life
        sheet.sync.add(sheet.portfolioId).then(count => {
            if (life.shown && count >= 0 && sheet.phase !== "confirm")
                sheet.close(count)
        })
    }

    Component { id: linkSheet; Pv3LinkMeroShareSheet { } }

    footer: Column {
        spacing: DesignMetrics.w(8)
        visible: ["chooseScope", "review", "confirm", "failed"].indexOf(sheet.phase) >= 0
        Pv3PrimaryButton {
            objectName: "continueButton"
            visible: sheet.phase === "chooseScope"
            label: "Continue"
            icon: "arrow-right"
            action: () => sheet.sync.start(sheet.portfolioId)
        }
        Pv3PrimaryButton {
            objectName: "addButton"
            visible: sheet.phase === "review" && sheet.review.newCount > 0
            label: sheet.review.addLabel || ""
            icon: "check"
            action: () => sheet.addPressed()
        }
        Pv3SecondaryButton {
            objectName: "doneButton"
            visible: sheet.phase === "review" && !(sheet.review.newCount > 0)
            label: "Done"
            action: () => sheet.close(0)
        }
        Pv3PrimaryButton {
            objectName: "confirmButton"
            visible: sheet.phase === "confirm"
            label: "Yes, add them"
            icon: "check"
            action: () => sheet.save()
        }
        Pv3SecondaryButton {
            objectName: "goBackButton"
            visible: sheet.phase === "confirm"
            label: "Go back"
            action: () => sheet.sync.goBack()
        }
        Pv3PrimaryButton {
            objectName: "tryAgainButton"
            visible: sheet.phase === "failed" && !!sheet.sync && sheet.sync.canRetry
            label: "Try again"
            icon: "refresh-cw"
            action: () => sheet.sync.tryAgain()
        }
        Pv3SecondaryButton {
            objectName: "closeButton"
            visible: sheet.phase === "failed" && !!sheet.sync && !sheet.sync.canRetry
            label: "Close"
            action: () => sheet.close(undefined)
        }
    }

    body: Pv3StepSwitcher {
        step: sheet.phase
        content: ({
            chooseAccount: chooseAccount, chooseScope: chooseScope, syncing: syncing, review: reviewStep,
            confirm: confirmStep, committing: committing, failed: failed
        })[sheet.phase]
    }

    component Box: Rectangle {
        property color tint: AppColors.brandGreen
        property real fill: 0.07
        property real edge: 0.2
        default property alias content: inner.data
        width: parent ? parent.width : 0
        height: inner.implicitHeight + DesignMetrics.w(24)
        radius: DesignMetrics.w(14)
        color: AppColors.withOpacityFactor(tint, fill)
        border.width: 1
        border.color: AppColors.withOpacityFactor(tint, edge)
        Column {
            id: inner
            x: DesignMetrics.w(12)
            y: DesignMetrics.w(12)
            width: parent.width - 2 * x
            spacing: DesignMetrics.w(6)
        }
    }

    Component {
        id: chooseAccount
        Column {
            objectName: "chooseAccountStep"
            spacing: DesignMetrics.w(10)
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !!sheet.sync && sheet.sync.accountsLoading && sheet.sync.accounts.length === 0
                running: visible
            }
            // The saved logins could not be read: said so, never "Link MeroShare first".
            Column {
                objectName: "accountsFailed"
                width: parent.width
                spacing: DesignMetrics.w(12)
                visible: !!sheet.sync && !sheet.sync.accountsLoading && sheet.sync.accountsError !== ""
                Pv3Message {
                    width: parent.width
                    icon: "cloud-off"
                    tint: AppColors.loss
                    title: "Couldn't read your saved logins"
                    text: sheet.sync ? sheet.sync.accountsError : ""
                }
                Pv3PrimaryButton {
                    objectName: "readAccountsAgain"
                    width: parent.width
                    label: "Try again"
                    icon: "refresh-cw"
                    action: () => sheet.sync.reloadAccounts()
                }
            }
            Column {
                objectName: "noAccounts"
                width: parent.width
                spacing: DesignMetrics.w(12)
                visible: !!sheet.sync && !sheet.sync.accountsLoading && sheet.sync.accounts.length === 0
                         && sheet.sync.accountsError === ""
                MeroShareLogo { side: DesignMetrics.w(56); anchors.horizontalCenter: parent.horizontalCenter }
                Pv3Message {
                    width: parent.width
                    showIcon: false
                    title: "Link MeroShare first"
                    text: "Connect MeroShare once and we bring in your stocks and your full history for you. No files to download."
                    tint: AppColors.brandGreen
                }
                Pv3PrimaryButton {
                    objectName: "linkFirstButton"
                    width: parent.width
                    label: "Link MeroShare"
                    icon: "lock"
                    action: () => sheet.openLinkSheet()
                }
            }
            Repeater {
                model: sheet.sync ? sheet.sync.accounts : []
                delegate: Pv3Card {
                    required property var modelData
                    objectName: "account_" + modelData.credId
                    width: parent.width
                    tapAction: () => sheet.sync.chooseAccount(modelData.credId)
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.title
                    Item {
                        width: parent.width
                        height: Math.max(tileLogo.height, tileTexts.implicitHeight)
                        MeroShareLogo { id: tileLogo; anchors.verticalCenter: parent.verticalCenter; side: DesignMetrics.w(36) }
                        Column {
                            id: tileTexts
                            anchors.left: tileLogo.right
                            anchors.leftMargin: DesignMetrics.w(10)
                            anchors.right: syncIcon.left
                            anchors.rightMargin: DesignMetrics.w(10)
                            anchors.verticalCenter: parent.verticalCenter
                            AppText { objectName: "accountTitle"; width: parent.width; elide: Text.ElideRight; maximumLineCount: 1; text: modelData.title; style: AppTextStyle.text14SemiBold.poppins; color: AppColors.textPrimary }
                            AppText { objectName: "accountSubtitle"; width: parent.width; elide: Text.ElideRight; text: modelData.subtitle; style: AppTextStyle.text11Regular.poppins; color: AppColors.textTertiary }
                        }
                        AppIcon { id: syncIcon; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; name: "refresh-cw"; size: DesignMetrics.w(16); color: AppColors.brandGreen }
                    }
                }
            }
            Pv3SecondaryButton {
                objectName: "linkAnotherButton"
                width: parent.width
                visible: !!sheet.sync && sheet.sync.accounts.length > 0
                label: "Link another account"
                icon: "plus"
                action: () => sheet.openLinkSheet()
            }
        }
    }

    Component {
        id: chooseScope
        Column {
            objectName: "chooseScopeStep"
            spacing: DesignMetrics.w(10)
            Repeater {
                model: [
                    { scope: "holdingsOnly", icon: "wallet", title: "Only what I own now", text: "Just your current stocks. Quick and tidy." },
                    { scope: "fullHistory", icon: "history", title: "Everything, including past trades", text: "Adds stocks you already sold, and gives you exact profit and tax." }
                ]
                delegate: Pv3Pressable {
                    id: card
                    required property var modelData
                    readonly property bool current: !!sheet.sync && sheet.sync.scope === modelData.scope
                    objectName: "scope_" + modelData.scope
                    width: parent.width
                    implicitHeight: DesignMetrics.w(72)
                    tapAction: () => sheet.sync.scope = modelData.scope
                    Rectangle {
                        width: parent.width
                        height: parent.height
                        radius: DesignMetrics.w(14)
                        color: card.current ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.10) : AppColors.surface
                        border.width: card.current ? 1.5 : 1
                        border.color: card.current ? AppColors.brandGreen : AppColors.border
                        Behavior on color { ColorAnimation { duration: 170 } }
                        AppIcon { id: scopeIcon; x: DesignMetrics.w(14); anchors.verticalCenter: parent.verticalCenter; name: modelData.icon; size: DesignMetrics.w(20); color: card.current ? AppColors.brandGreen : AppColors.textTertiary }
                        Column {
                            anchors.left: scopeIcon.right
                            anchors.leftMargin: DesignMetrics.w(12)
                            anchors.right: parent.right
                            anchors.rightMargin: DesignMetrics.w(40)
                            anchors.verticalCenter: parent.verticalCenter
                            AppText { text: modelData.title; style: AppTextStyle.text14SemiBold.poppins; color: card.current ? AppColors.brandGreen : AppColors.textPrimary }
                            AppText { width: parent.width; wrapMode: Text.Wrap; text: modelData.text; style: AppTextStyle.text12Regular.poppins; color: AppColors.textSecondary }
                        }
                        AppIcon { anchors.right: parent.right; anchors.rightMargin: DesignMetrics.w(14); anchors.verticalCenter: parent.verticalCenter; visible: card.current; name: "check-circle"; size: DesignMetrics.w(18); color: AppColors.brandGreen }
                    }
                }
            }
            Row {
                spacing: DesignMetrics.w(6)
                AppIcon { name: "lightbulb"; size: DesignMetrics.w(14); color: AppColors.textTertiary }
                AppText { text: "Past trades give you exact profit and the right tax rate."; style: AppTextStyle.text11Regular.poppins; color: AppColors.textTertiary }
            }
        }
    }

    Component {
        id: syncing
        Column {
            objectName: "syncingStep"
            spacing: DesignMetrics.w(10)
            Repeater {
                model: sheet.sync ? sheet.sync.stageLabels() : []
                delegate: Row {
                    required property int index
                    required property string modelData
                    readonly property int current: sheet.sync ? sheet.sync.stage : 0
                    readonly property bool finished: index < current
                    readonly property bool active: index === current
                    objectName: "stageRow_" + index
                    width: parent.width
                    spacing: DesignMetrics.w(10)
                    Item {
                        width: DesignMetrics.w(18)
                        height: width
                        AppIcon { anchors.centerIn: parent; visible: finished; name: "check-circle"; size: parent.width; color: AppColors.gain }
                        BusyIndicator { objectName: "stageSpinner"; anchors.fill: parent; visible: active; running: active; palette.dark: AppColors.brandGreen }
                        Rectangle { anchors.fill: parent; visible: !finished && !active; radius: width / 2; color: "transparent"; border.width: 1.5; border.color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.5) }
                    }
                    AppText {
                        objectName: "stageLabel"
                        text: modelData
                        style: active ? AppTextStyle.text13SemiBold.poppins : AppTextStyle.text13Regular.poppins
                        color: finished ? AppColors.gain : (active ? AppColors.brandGreen : AppColors.textTertiary)
                    }
                    AppText {
                        objectName: "stageDetail"
                        visible: active && !!sheet.sync && sheet.sync.stageDetail !== ""
                        text: sheet.sync ? sheet.sync.stageDetail : ""
                        style: AppTextStyle.text11Regular.poppins
                        color: AppColors.textTertiary
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: DesignMetrics.w(5)
                radius: height / 2
                color: AppColors.border
                Rectangle {
                    objectName: "stageBar"
                    height: parent.height
                    radius: height / 2
                    color: AppColors.brandGreen
                    width: parent.width * (sheet.sync ? sheet.sync.stageFraction : 0)
                    Behavior on width { NumberAnimation { duration: 420; easing.type: Easing.OutCubic } }
                }
            }
        }
    }

    Component {
        id: reviewStep
        Column {
            objectName: "reviewStep"
            spacing: DesignMetrics.w(12)
            Box {
                objectName: "summaryStrip"
                visible: sheet.review.newCount > 0
                Row {
                    width: parent.width
                    Repeater {
                        model: [
                            { label: "New", value: sheet.review.newCount, color: AppColors.brandGreen, shown: true },
                            { label: "Companies", value: sheet.review.companies, color: AppColors.textPrimary, shown: true },
                            { label: "Already added", value: sheet.review.duplicates, color: AppColors.textTertiary, shown: sheet.review.duplicates > 0 }
                        ].filter(s => s.shown)
                        delegate: Column {
                            required property var modelData
                            width: parent.width / (sheet.review.duplicates > 0 ? 3 : 2)
                            AppText { text: String(modelData.value); style: AppTextStyle.text18Bold.poppins; color: modelData.color }
                            AppText { text: modelData.label; style: AppTextStyle.text11Regular.poppins; color: AppColors.textTertiary }
                        }
                    }
                }
            }
            Pv3Message {
                objectName: "nothingNew"
                width: parent.width
                visible: !(sheet.review.newCount > 0)
                icon: "badge-check"
                tint: AppColors.gain
                title: "Nothing new to import"
                text: sheet.review.nothingNewText || ""
            }
            Box {
                objectName: "mismatchWarning"
                visible: sheet.review.clean === false
                tint: "#C98F0A"
                fill: 0.10
                edge: 0.30
                Row {
                    spacing: DesignMetrics.w(6)
                    AppIcon { name: "scale"; size: DesignMetrics.w(14); color: "#C98F0A" }
                    AppText { text: "Please check these"; style: AppTextStyle.text13SemiBold.poppins; color: "#C98F0A" }
                }
                AppText { width: parent.width; wrapMode: Text.Wrap; text: "For these, your history adds up to a different number than MeroShare shows. You can still add them, just check them after."; style: AppTextStyle.text12Regular.poppins; color: AppColors.textSecondary }
                Repeater {
                    model: sheet.review.mismatchLines || []
                    delegate: Item {
                        required property var modelData
                        width: parent.width
                        height: DesignMetrics.w(20)
                        AppText { text: modelData.symbol; style: AppTextStyle.text12SemiBold.poppins; color: AppColors.textPrimary }
                        AppText { objectName: "mismatchText"; anchors.right: parent.right; text: modelData.text; style: AppTextStyle.text12Medium.poppins; color: "#C98F0A" }
                    }
                }
                AppText { objectName: "mismatchMore"; visible: text !== ""; text: sheet.review.mismatchMore || ""; style: AppTextStyle.text11Regular.poppins; color: AppColors.textTertiary }
            }
            Box {
                objectName: "priceNotice"
                visible: (sheet.review.priceTitle || "") !== ""
                tint: "#60A5FA"
                fill: 0.09
                edge: 0.25
                Row {
                    spacing: DesignMetrics.w(6)
                    AppIcon { name: "file-text"; size: DesignMetrics.w(14); color: "#60A5FA" }
                    AppText { text: sheet.review.priceTitle || ""; style: AppTextStyle.text13SemiBold.poppins; color: "#60A5FA" }
                }
                AppText { width: parent.width; wrapMode: Text.Wrap; text: "MeroShare keeps what you bought and when, but not the price you paid. We filled in what we could. Add the rest any time. Your units stay right either way."; style: AppTextStyle.text12Regular.poppins; color: AppColors.textSecondary }
            }
            Column {
                objectName: "transactionList"
                width: parent.width
                spacing: DesignMetrics.w(6)
                visible: sheet.review.newCount > 0
                AppText { text: "Transactions"; style: AppTextStyle.text14SemiBold.poppins; color: AppColors.textPrimary }
                Repeater {
                    model: sheet.review.rows || []
                    delegate: Rectangle {
                        required property var modelData
                        objectName: "stagedRow"
                        width: parent.width
                        height: DesignMetrics.w(52)
                        radius: DesignMetrics.w(12)
                        color: AppColors.surface
                        border.width: 1
                        border.color: AppColors.border
                        readonly property color tone: modelData.sell ? AppColors.loss : AppColors.gain
                        Rectangle {
                            id: badge
                            x: DesignMetrics.w(10)
                            anchors.verticalCenter: parent.verticalCenter
                            width: badgeText.implicitWidth + DesignMetrics.w(10)
                            height: DesignMetrics.w(20)
                            radius: DesignMetrics.w(6)
                            color: AppColors.withOpacityFactor(parent.tone, 0.12)
                            AppText { id: badgeText; objectName: "badge"; anchors.centerIn: parent; text: modelData.badge; style: AppTextStyle.text10Bold.poppins; color: parent.parent.tone }
                        }
                        Column {
                            anchors.left: badge.right
                            anchors.leftMargin: DesignMetrics.w(10)
                            anchors.verticalCenter: parent.verticalCenter
                            AppText { text: modelData.symbol; style: AppTextStyle.text13SemiBold.poppins; color: AppColors.textPrimary }
                            AppText { text: modelData.line; style: AppTextStyle.text11Regular.poppins; color: AppColors.textTertiary }
                        }
                        Column {
                            anchors.right: parent.right
                            anchors.rightMargin: DesignMetrics.w(10)
                            anchors.verticalCenter: parent.verticalCenter
                            AppText { anchors.right: parent.right; text: modelData.price; style: AppTextStyle.text13SemiBold.poppins; color: modelData.priceMissing ? "#C98F0A" : AppColors.textPrimary }
                            AppText { anchors.right: parent.right; text: modelData.caption; style: AppTextStyle.text10Medium.poppins; color: AppColors.textTertiary }
                        }
                    }
                }
                AppText { objectName: "moreRows"; visible: text !== ""; text: sheet.review.moreRows || ""; style: AppTextStyle.text11Regular.poppins; color: AppColors.textTertiary }
            }
            Rectangle {
                objectName: "skippedNotice"
                visible: (sheet.review.skippedText || "") !== ""
                width: parent.width
                height: skipped.implicitHeight + DesignMetrics.w(20)
                radius: DesignMetrics.w(12)
                color: AppColors.surface
                border.width: 1
                border.color: AppColors.border
                AppIcon { id: skippedIcon; x: DesignMetrics.w(10); anchors.verticalCenter: parent.verticalCenter; name: "filter"; size: DesignMetrics.w(14); color: AppColors.textTertiary }
                AppText { id: skipped; objectName: "skippedText"; anchors.left: skippedIcon.right; anchors.leftMargin: DesignMetrics.w(8); anchors.right: parent.right; anchors.rightMargin: DesignMetrics.w(10); anchors.verticalCenter: parent.verticalCenter; wrapMode: Text.Wrap; text: sheet.review.skippedText || ""; style: AppTextStyle.text12Regular.poppins; color: AppColors.textSecondary }
            }
        }
    }

    Component {
        id: confirmStep
        Column {
            objectName: "confirmStep"
            spacing: DesignMetrics.w(10)
            Repeater {
                model: sheet.review.conflicts || []
                delegate: Box {
                    required property var modelData
                    objectName: "conflict_" + modelData.symbol
                    tint: "#C98F0A"
                    fill: 0.09
                    edge: 0.28
                    Row {
                        spacing: DesignMetrics.w(6)
                        AppIcon { name: modelData.manual ? "file-text" : "scale"; size: DesignMetrics.w(14); color: "#C98F0A" }
                        AppText { text: modelData.symbol; style: AppTextStyle.text13Bold.poppins; color: AppColors.textPrimary }
                    }
                    AppText { width: parent.width; wrapMode: Text.Wrap; text: modelData.message; style: AppTextStyle.text12Regular.poppins; color: AppColors.textSecondary }
                }
            }
            Rectangle {
                width: parent.width
                height: info.implicitHeight + DesignMetrics.w(20)
                radius: DesignMetrics.w(12)
                color: AppColors.surface
                border.width: 1
                border.color: AppColors.border
                AppIcon { id: infoIcon; x: DesignMetrics.w(10); anchors.verticalCenter: parent.verticalCenter; name: "info"; size: DesignMetrics.w(14); color: AppColors.textTertiary }
                AppText { id: info; anchors.left: infoIcon.right; anchors.leftMargin: DesignMetrics.w(8); anchors.right: parent.right; anchors.rightMargin: DesignMetrics.w(10); anchors.verticalCenter: parent.verticalCenter; wrapMode: Text.Wrap; text: "Nothing has been changed yet. If this does not look right, go back and cancel, then remove the ones you added by hand first."; style: AppTextStyle.text12Regular.poppins; color: AppColors.textSecondary }
            }
        }
    }

    Component {
        id: committing
        Column {
            objectName: "committingStep"
            spacing: DesignMetrics.w(10)
            BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: true }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Adding your transactions…"; style: AppTextStyle.text13Regular.poppins; color: AppColors.textSecondary }
        }
    }

    Component {
        id: failed
        Pv3Message {
            objectName: "failedStep"
            icon: "cloud-off"
            tint: AppColors.loss
            title: "Sync did not finish"
            text: sheet.sync ? sheet.sync.errorText : ""
        }
    }
}
