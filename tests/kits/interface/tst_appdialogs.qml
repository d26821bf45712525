import QtQuick
import QtQuick.Templates as T
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "AppDialogs"
    when: windowShown
    width: 360
    height: 640

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    readonly property Item overlay: T.Overlay.overlay

    ThemeWatch { id: theme }

    Component {
        id: pageComponent
        Rectangle {
            width: testCase.width
            height: testCase.height
            color: AppColors.background
            AppText {
                x: 16; y: 16
                text: "Notes"
                style: AppTextStyle.text20SemiBold
            }
        }
    }

    property var settled: ({ done: false, value: "unset" })

    function track(promise) {
        settled = { done: false, value: "unset" }
        const record = settled
        promise.then(value => { record.done = true; record.value = value })
        return record
    }

    // The open dialog's part with the object name, once the dialog is fully shown.
    function dialogPart(name) {
        let content = null
        tryVerify(() => {
            content = findChild(testCase.overlay, "appDialogContent")
            return content !== null && content.parent.opacity === 1 && content.parent.scale === 1
        }, 2000, "the dialog is open")
        return name === "appDialogContent" ? content : findChild(content, name)
    }

    function dialogClosed() {
        tryVerify(() => findChild(testCase.overlay, "appDialogContent") === null, 2000, "the dialog is gone")
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
        dialogClosed()
    }

    function warningOptions(extra) {
        const options = { title: "Delete Note", message: "Are you sure you want to delete this note?",
                          type: DialogType.Warning, primaryText: "Delete", onPrimary: d => d.closeWith(true) }
        return Object.assign(options, extra || {})
    }

    function test_show_tapOutsideClosesWithNoValue() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const result = track(AppDialogs.show(page, warningOptions()))
        dialogPart("appDialogContent")
        mouseClick(page, 8, 8)
        tryVerify(() => result.done, 2000)
        compare(result.value, undefined)
        dialogClosed()
    }

    function test_show_withoutAnItemInAWindowIsAnError() {
        let thrown = ""
        try { AppDialogs.showError(null, "Invalid password.", "Error") } catch (e) { thrown = e.message }
        verify(thrown.indexOf("shown in a window") >= 0, thrown)
        verify(findChild(testCase.overlay, "appDialogContent") === null, "nothing opened")
    }

    function test_show_aButtonClosesOnlyThroughItsAction() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        let pressed = 0
        const result = track(AppDialogs.show(page, warningOptions({ onPrimary: d => ++pressed })))
        mouseClick(dialogPart("appDialogPrimary"))
        compare(pressed, 1)
        verify(findChild(testCase.overlay, "appDialogContent") !== null, "still open")
        verify(!result.done)
        keyClick(Qt.Key_Escape)
        tryVerify(() => result.done, 2000)
        compare(result.value, undefined)
    }

    function test_show_secondaryTextWithoutActionIsDisabled() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const result = track(AppDialogs.show(page, warningOptions({ secondaryText: "Cancel" })))
        const secondary = dialogPart("appDialogSecondary")
        verify(secondary.visible)
        verify(!secondary.enabled)
        compare(String(secondary.look.labelColor), "#80009e72", "tinted at 0.5")
        mouseClick(secondary)
        mouseClick(dialogPart("appDialogPrimary"))
        tryVerify(() => result.done, 2000)
        compare(result.value, true)
    }

    function test_primaryButtonColourByKind_data() {
        return [
            { tag: "error report", error: true, fill: "#d6336c", text: "OK" },
            { tag: "warning", error: false, fill: "#009e72", text: "Delete" },
        ]
    }

    function test_primaryButtonColourByKind(data) {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const result = track(data.error ? AppDialogs.showError(page, "Invalid password.", "Error")
                                        : AppDialogs.show(page, warningOptions()))
        const primary = dialogPart("appDialogPrimary")
        compare(primary.label, data.text)
        compare(String(primary.look.fill), data.fill)
        verify(!dialogPart("appDialogSecondary").visible, "one button")
        mouseClick(primary)
        tryVerify(() => result.done, 2000)
        compare(result.value, data.error ? undefined : true)
    }

    // A page's own look replaces the kit's only where given; the disabled
    // fill of a recoloured button still fades to half.
    function test_ownLook_data() {
        return [
            { tag: "kit look", extra: {}, surface: () => AppTheme.surface, radius: 16, icon: true,
              fill: "#009e72", secondary: ButtonType.Outline },
            { tag: "card, loss button, text cancel", radius: 20, icon: false, fill: "#ff4d4d",
              extra: { surface: "#123456", radius: 20, icon: false, primaryColor: "#ff4d4d",
                       secondaryType: ButtonType.Text },
              surface: () => "#123456", secondary: ButtonType.Text },
        ]
    }

    function test_ownLook(data) {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const result = track(AppDialogs.show(page, warningOptions(Object.assign({ secondaryText: "Cancel",
            onSecondary: d => d.closeWith(false) }, data.extra))))
        const background = findChild(testCase.overlay, "appDialogBackground")
        dialogPart("appDialogContent")
        verify(Qt.colorEqual(background.color, data.surface()), String(background.color))
        compare(background.radius, data.radius)
        compare(dialogPart("appDialogIcon").visible, data.icon)
        const primary = dialogPart("appDialogPrimary")
        compare(String(primary.fill), data.fill)
        compare(dialogPart("appDialogSecondary").type, data.secondary)
        primary.enabled = false
        compare(primary.fill.a, 0.5, "disabled: half the fill")
        mouseClick(dialogPart("appDialogSecondary"))
        tryVerify(() => result.done, 2000)
        compare(result.value, false)
    }

    function test_deleteConfirmation_data() {
        return [
            { tag: "Delete", answer: true },
            { tag: "Cancel", answer: false },
            { tag: "tap outside", answer: false },
            { tag: "Escape", answer: false },
        ]
    }

    function test_deleteConfirmation(data) {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const result = track(AppDialogs.showDeleteConfirmation(page, "This will remove NABIL.", "Delete NABIL?"))
        compare(dialogPart("appDialogPrimary").label, "Delete")
        compare(dialogPart("appDialogSecondary").label, "Cancel")
        switch (data.tag) {
        case "Delete": mouseClick(dialogPart("appDialogPrimary")); break
        case "Cancel": mouseClick(dialogPart("appDialogSecondary")); break
        case "tap outside": mouseClick(testCase.parent, 8, 8); break
        case "Escape": keyClick(Qt.Key_Escape); break
        }
        tryVerify(() => result.done, 2000)
        compare(result.value, data.answer)
    }

    // On the phone width two buttons share 332 less the padding; a long label shrinks to fit
    // whole, and a label that fits keeps its 16 px.
    function test_twoButtonLabelsShowWhole_data() {
        return [
            { tag: "Remove device", primary: "Remove device", shrinks: true },
            { tag: "Delete account", primary: "Delete account", shrinks: true },
            { tag: "Delete", primary: "Delete", shrinks: false },
        ]
    }

    function test_twoButtonLabelsShowWhole(data) {
        const window = testCase.Window.window
        const oldWidth = window.width
        window.width = 412
        try {
            const page = createTemporaryObject(pageComponent, testCase.parent)
            const result = track(AppDialogs.show(page, warningOptions({ primaryText: data.primary, secondaryText: "Cancel",
                                                                         onSecondary: d => d.closeWith(false) })))
            const primary = findChild(dialogPart("appDialogPrimary"), "label")
            const secondary = findChild(dialogPart("appDialogSecondary"), "label")
            compare(dialogPart("appDialogContent").parent.width, 332)
            for (const label of [primary, secondary]) {
                verify(!label.truncated, label.text + " is not elided")
                verify(label.contentWidth <= label.width + 0.5, label.text + " fits its button")
            }
            compare(primary.fontInfo.pixelSize < 16, data.shrinks)
            compare(secondary.fontInfo.pixelSize, 16)
            keyClick(Qt.Key_Escape)
            tryVerify(() => result.done, 2000)
            dialogClosed()
        } finally {
            window.width = oldWidth
        }
    }

    function test_renders_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.mode === testCase.darkMode)
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const forms = [
            { name: "error", open: () => AppDialogs.showError(page, "Invalid email or password.", "Error") },
            { name: "warning", open: () => AppDialogs.show(page, warningOptions({ secondaryText: "Cancel",
                                                                                  onSecondary: d => d.closeWith(false) })) },
            { name: "success", open: () => AppDialogs.show(page, { title: "Saved", message: "Your note was saved.",
                                                                   type: DialogType.Success, primaryText: "Done",
                                                                   onPrimary: d => d.closeWith() }) },
        ]
        for (const form of forms) {
            const result = track(form.open())
            dialogPart("appDialogContent")
            tryVerify(() => {
                const content = findChild(testCase.overlay, "appDialogContent")
                return content && !content.children[0].entering
            }, 2000, "the icon has settled")
            verify(kitRenders.save(testCase.Window.window.contentItem, "AppDialogs-" + form.name + "-" + data.tag))
            keyClick(Qt.Key_Escape)
            tryVerify(() => result.done, 2000)
            dialogClosed()
        }
    }
}
