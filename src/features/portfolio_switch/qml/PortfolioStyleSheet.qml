import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioSwitch

// The "Portfolio style" sheet: the new and the classic screen side by side,
// the current one preselected; the button keeps it or switches. A switch
// stores the style and, for the classic one, waits a bounded time for the
// classic holdings rebuild before closing with the new style; keeping closes
// with the current one. The style in force is read once, when first needed.
Pv3SheetScaffold {
    id: sheet
    objectName: "portfolioStyleSheet"

    // "settings" (a menu or the settings page) or "checkIn" (the timed check-in).
    property string reason: "settings"
    // How long a switch to classic waits for the rebuild.
    property int switchWaitMs: 6000
    readonly property bool checkIn: reason === "checkIn"
    property string current: ""
    property string selected: ""
    property bool switching: false
    // Outlives the sheet, so late steps of a switch can tell it has gone.
    readonly property var life: ({ shown: true })

    // Haptics where the platform has them.
    signal lightImpact()
    signal mediumImpact()
    signal heavyImpact()

    title: checkIn ? "How is the new portfolio?" : "Portfolio style"
    subtitle: checkIn ? "We gave your portfolio a fresh look. If the old one felt easier, you can go back to it."
                      : "Pick the one that feels easier to you."

    function styleName(style) {
        return style === "fresh" ? "New" : "Classic"
    }
    function buttonLabel() {
        if (switching)
            return "Switching..."
        if (selected === current)
            return checkIn ? "Keep the new one" : "Keep " + styleName(current)
        return "Switch to " + styleName(selected)
    }
    function takeCurrent() {
        if (current === "" && styleWatch.value) {
            current = styleWatch.value.style
            selected = current
        }
    }
    function select(style) {
        if (switching || style === selected)
            return
        selected = style
    }
    function confirm() {
        if (switching)
            return
        const notifier = styleWatch.value
        if (selected === current) {
            lightImpact()
            if (checkIn && notifier)
                notifier.markCheckInDone()
            close(current)
            return
        }
        mediumImpact()
        switching = true
        const target = selected
        const life = sheet.life
        const finish = () => {
            if (!life.shown)
                return
            sheet.heavyImpact()
            sheet.close(target)
        }
        const rebuild = () => {
            if (target === "classic" && syncWatch.value)
                syncWatch.value.switchRun(sheet.switchWaitMs).then(finish)
            else
                finish()
        }
        if (notifier)
            notifier.set(target).then(rebuild)
        else
            rebuild()
    }

    PortfolioStyleWatch {
        id: styleWatch
        onValueChanged: sheet.takeCurrent()
    }
    ClassicHoldingsSyncWatch { id: syncWatch }

    Component.onCompleted: takeCurrent()
    Component.onDestruction: life.shown = false

    body: Item {
        id: options
        implicitHeight: Math.max(freshOption.implicitHeight, classicOption.implicitHeight)
        readonly property real gap: DesignMetrics.w(12)

        Pv3FadeIn {
            index: 0
            width: (options.width - options.gap) / 2
            height: options.height
            PortfolioStyleOption {
                id: freshOption
                width: parent.width
                height: parent.height
                style: "fresh"
                selectedStyle: sheet.selected
                currentStyle: sheet.current
                onChosen: sheet.select(style)
                optionTitle: "New"
                description: "Clean and simple, with a chart"
                onSelectionClick: sheet.selectionClick()
            }
        }
        Pv3FadeIn {
            index: 1
            x: (options.width + options.gap) / 2
            width: (options.width - options.gap) / 2
            height: options.height
            PortfolioStyleOption {
                id: classicOption
                width: parent.width
                height: parent.height
                style: "classic"
                selectedStyle: sheet.selected
                currentStyle: sheet.current
                onChosen: sheet.select(style)
                optionTitle: "Classic"
                description: "The one you used before"
                onSelectionClick: sheet.selectionClick()
            }
        }
    }

    footer: Column {
        spacing: DesignMetrics.w(10)
        Pv3PrimaryButton {
            objectName: "styleButton"
            width: parent.width
            label: sheet.buttonLabel()
            icon: sheet.selected === sheet.current ? "check" : "arrow-left-right"
            busy: sheet.switching
            action: () => sheet.confirm()
        }
        AppText {
            objectName: "styleNote"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            style: AppTextStyle.text11Regular.poppins
            color: AppColors.textTertiary
            text: sheet.checkIn ? "You can change this any time in Settings." : "Your shares and numbers stay the same."
        }
    }
}
