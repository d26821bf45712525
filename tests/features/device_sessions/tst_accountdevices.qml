import QtQuick
import QtQuick.Templates as T
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.SnackBar
import Tessaron.Kit
import Tessaron.DeviceSessionsTest

// "Your devices" over the canned device-session service: its states, the
// cards of this device and others, and signing a device out or removing it.
TestCase {
    id: testCase
    name: "AccountDevicesPage"
    when: windowShown
    visible: true
    width: 412
    height: 860

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property Item overlay: T.Overlay.overlay

    ThemeWatch { id: theme }

    readonly property var twoDevices: [
        { id: "this-device", name: "Asha's laptop", platform: "Windows", osVersion: "10.0", isActive: true, minutesAgo: 0 },
        { id: "phone", name: "Asha's phone", platform: "android", osVersion: "14", isActive: true, minutesAgo: 5 },
        { id: "old-pc", name: "Office desktop", platform: "linux", osVersion: "6.1", minutesAgo: 3 * 24 * 60 }
    ]

    function init() {
        CannedDeviceSessions.reset()
    }

    function cleanup() {
        SnackBar.bar.clearQueue()
        dialogGone()
        theme.value.setThemeMode(testCase.lightMode)
        tryCompare(AppColors, "isDark", false)
    }

    function openPage() {
        const component = Qt.createComponent(pages.url("AccountDevicesPage"))
        compare(component.status, Component.Ready, component.errorString())
        const page = createTemporaryObject(component, testCase, { width: testCase.width, height: testCase.height })
        verify(page)
        return page
    }

    function shown(item, name) {
        const child = findChild(item, name)
        if (child === null)
            return false
        for (let node = child; node !== null && node !== item; node = node.parent) {
            if (!node.visible)
                return false
        }
        return true
    }

    function render(item, name) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            verify(frames.drawn(item))
            verify(kitRenders.save(item, name + "-" + (mode === darkMode ? "dark" : "light")), name)
        }
    }

    function dialogPart(name) {
        let content = null
        tryVerify(() => {
            content = findChild(testCase.overlay, "appDialogContent")
            return content !== null && content.parent.opacity === 1 && content.parent.scale === 1
        }, 2000, "the dialog is open")
        return findChild(content, name)
    }

    function dialogGone() {
        tryVerify(() => findChild(testCase.overlay, "appDialogContent") === null, 2000, "the dialog is gone")
    }

    function snackText() {
        return SnackBar.bar.showing ? SnackBar.bar.message : ""
    }

    function test_loading_showsTheRingOnly() {
        CannedDeviceSessions.holdDevices()
        const page = openPage()
        verify(frames.drawn(page))
        verify(shown(page, "devicesLoading"))
        verify(!shown(page, "devicesError"))
        verify(!shown(page, "devicesEmpty"))
        render(page, "AccountDevicesPage-loading")
    }

    function test_error_offersTryAgain_whichSubscribesAfresh() {
        CannedDeviceSessions.failDevices()
        const page = openPage()
        tryVerify(() => shown(page, "devicesError"), 2000)
        const text = findChild(page, "devicesErrorText")
        const retry = findChild(page, "devicesRetry")
        compare(retry.mapToItem(page, 0, 0).y - text.mapToItem(page, 0, text.height).y, 10, "the action 10 under the text")
        render(page, "AccountDevicesPage-error")
        CannedDeviceSessions.setDevices(testCase.twoDevices, 3)
        mouseClick(findChild(page, "devicesRetry"))
        tryVerify(() => shown(page, "device_phone"), 2000, "the list arrives after Try again")
    }

    function test_list_thisDeviceAndOthers() {
        CannedDeviceSessions.setDevices(testCase.twoDevices, 3)
        const page = openPage()
        tryVerify(() => shown(page, "device_phone"), 2000)
        compare(findChild(page, "slotMeter").children[0].text, "2 of 3 device spots in use")

        const mine = findChild(page, "device_this-device")
        verify(shown(mine, "activeNowPill"))
        verify(shown(mine, "thisDevicePill"))
        verify(!shown(mine, "deviceAction"), "this device cannot be signed out from here")

        const phone = findChild(page, "device_phone")
        verify(shown(phone, "activeNowPill"))
        verify(!shown(phone, "thisDevicePill"))
        verify(shown(phone, "deviceAction"))

        const old = findChild(page, "device_old-pc")
        verify(!shown(old, "activeNowPill"))
        compare(findChild(old, "lastActivePill").text, "3 days ago")

        // The pills sit 8 under the platform line, the action 5 under the pills.
        const line = findChild(phone, "platformLine")
        const pills = findChild(phone, "statusPills")
        const action = findChild(phone, "deviceAction")
        compare(pills.y - (line.y + line.height), 8)
        compare(action.y - (pills.y + pills.height), 5)
        verify(action.height >= 40 && action.width >= 44, "the action keeps its touch size")
        render(page, "AccountDevicesPage-list")
    }

    function test_signOut_asksFirst_thenTellsTheNameOfTheDevice() {
        CannedDeviceSessions.setDevices(testCase.twoDevices, 3)
        const page = openPage()
        tryVerify(() => shown(page, "device_phone") && shown(page, "slotMeter"), 2000)
        verify(frames.drawn(page))
        const action = findChild(findChild(page, "device_phone"), "deviceAction")

        mouseClick(action)
        compare(dialogPart("appDialogTitle").text, "Sign out Asha's phone?")
        // A card-coloured question with a text "Cancel" and a loss-coloured "Sign out".
        verify(Qt.colorEqual(findChild(testCase.overlay, "appDialogBackground").color, AppColors.card))
        verify(!dialogPart("appDialogIcon").visible, "no kind icon")
        compare(dialogPart("appDialogPrimary").label, "Sign out")
        verify(Qt.colorEqual(dialogPart("appDialogPrimary").fill, AppColors.loss))
        compare(dialogPart("appDialogSecondary").type, ButtonType.Text)
        mouseClick(dialogPart("appDialogSecondary"))
        dialogGone()
        compare(CannedDeviceSessions.removals(), [], "Cancel sends nothing")

        mouseClick(action)
        mouseClick(dialogPart("appDialogPrimary"))
        tryVerify(() => snackText() === "Asha's phone was signed out.", 2000, snackText())
        compare(CannedDeviceSessions.removals(), ["phone"])
    }

    function test_remove_failureShowsTheServiceMessage_andFreesTheButton() {
        CannedDeviceSessions.setDevices(testCase.twoDevices, 3)
        CannedDeviceSessions.failRemovals("This device is already gone.")
        const page = openPage()
        tryVerify(() => shown(page, "device_old-pc") && shown(page, "slotMeter"), 2000)
        verify(frames.drawn(page))
        const action = findChild(findChild(page, "device_old-pc"), "deviceAction")

        mouseClick(action)
        compare(dialogPart("appDialogTitle").text, "Remove this device?")
        compare(dialogPart("appDialogMessage").text,
                "Office desktop will be removed from your device history. It is already signed out.")
        compare(dialogPart("appDialogPrimary").label, "Remove device")
        verify(Qt.colorEqual(dialogPart("appDialogPrimary").fill, AppColors.loss))
        mouseClick(dialogPart("appDialogPrimary"))
        tryVerify(() => snackText() === "This device is already gone.", 2000, snackText())
        compare(CannedDeviceSessions.removals(), ["old-pc"])
        verify(shown(findChild(page, "device_old-pc"), "deviceAction"), "the card stays until the backend says otherwise")
    }
}
