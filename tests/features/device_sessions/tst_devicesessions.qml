import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.DeviceSessions
import Tessaron.DeviceSessionsTest

TestCase {
    id: testCase
    name: "DeviceSessions"
    when: windowShown
    width: 412
    height: 860

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: codeFieldComponent
        OtpCodeField { width: 300 }
    }

    SignalSpy { id: completions; signalName: "completed" }

    function init() {
        CannedDeviceSessions.reset()
        completions.clear()
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.lightMode)
    }

    function openGate() {
        const component = Qt.createComponent(pages.url("DeviceSessionGate"))
        compare(component.status, Component.Ready, component.errorString())
        const gate = createTemporaryObject(component, testCase, { screen: "NoSuchScreen", width: 412, height: 860 })
        verify(gate)
        return gate
    }

    function findNamed(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        const children = item.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = findNamed(children[i], name)
            if (found)
                return found
        }
        if (item.contentItem && item.contentItem !== item) {
            const inContent = findNamed(item.contentItem, name)
            if (inContent)
                return inContent
        }
        return null
    }

    // ---- The code field -------------------------------------------------------

    function test_pasteKeepsTheSixDigitsInOrder_AndCompletesOnce() {
        const field = createTemporaryObject(codeFieldComponent, testCase)
        completions.target = field
        const input = findNamed(field, "otpInput")
        input.text = " 12-34 5x6 "
        compare(field.text, "123456")
        compare(completions.count, 1)
        compare(completions.signalArguments[0][0], "123456")
        verify(!input.activeFocus, "the field lets go of the focus when complete")
    }

    function test_aSeventhDigitIsDropped_AndRetypingCompletesAgain() {
        const field = createTemporaryObject(codeFieldComponent, testCase)
        completions.target = field
        const input = findNamed(field, "otpInput")
        input.text = "654321"
        input.text = "6543217"
        compare(field.text, "654321")
        compare(completions.count, 1)
        input.text = "65432"
        input.text = "654329"
        compare(field.text, "654329")
        compare(completions.count, 2)
    }

    // A secondary click offers "Paste", which goes through the same filter
    // as typing.
    function test_aSecondaryClickOffersPaste() {
        const field = createTemporaryObject(codeFieldComponent, testCase.parent)
        completions.target = field
        const source = createTemporaryQmlObject('import QtQuick; TextInput { text: "12 34-56" }', testCase)
        source.selectAll()
        source.copy()
        mouseClick(field, 20, field.height / 2, Qt.RightButton)
        let menu = null
        tryVerify(() => (menu = findChild(field, "deskContextMenu")) !== null && menu.opened, 3000)
        compare(menu.entries.map(e => e.label), ["Paste"])
        mouseClick(findChild(menu.contentItem, "deskMenuRow_0"))
        tryCompare(field, "text", "123456", 3000)
        compare(completions.count, 1)
    }

    // Focused again with all six boxes full, the last box shows the cursor.
    function test_aFullFieldFocusedAgain_showsTheCursorInTheLastBox() {
        const field = createTemporaryObject(codeFieldComponent, testCase.parent)
        findNamed(field, "otpInput").text = "123456"
        verify(!findNamed(field, "otpInput").activeFocus)
        mouseClick(field, field.width / 2, field.height / 2)
        tryVerify(() => findNamed(field, "otpInput").activeFocus, 3000)
        for (let i = 0; i < 6; ++i)
            compare(findNamed(findNamed(field, "otpBox" + i), "otpCaret").visible, i === 5, "box " + i)
        field.enabled = false
        verify(!findNamed(findNamed(field, "otpBox5"), "otpCaret").visible, "no cursor while disabled")
    }

    function test_boxesFollowTheWidth_data() {
        return [ { tag: "300 wide", width: 300, box: (300 - 40) / 6 }, { tag: "wide", width: 600, box: 48 } ]
    }

    function test_boxesFollowTheWidth(data) {
        const field = createTemporaryObject(codeFieldComponent, testCase, { width: data.width })
        fuzzyCompare(field.boxWidth, data.box, 0.01)
        fuzzyCompare(field.boxHeight, 58 * data.box / 48, 0.01)
    }

    // ---- The gate's views -------------------------------------------------------

    function challenge(kind) {
        const devices = [
            { deviceId: "a", name: "Asha's Windows laptop", platform: "windows", lastSeenAt: "2025-01-01T10:00:00Z" },
            { deviceId: "b", name: "Office desktop", platform: "linux" }
        ]
        switch (kind) {
        case "verification":
            return { status: "pending", requiresOtp: true, maskedEmail: "de***@tessaron.app", resendAfterSeconds: 25, expiresInSeconds: 600 }
        case "deviceFull":
            return { status: "pending", requiresOtp: true, maskedEmail: "de***@tessaron.app", resendAfterSeconds: 25, devices: devices }
        case "awaitingApproval":
            return { status: "pending", requiresApproval: true, expiresInSeconds: 125, devices: devices }
        }
        return {}
    }

    function test_gateViews_data() {
        const rows = []
        for (const stage of ["loading", "verification", "deviceFull", "awaitingApproval", "error"]) {
            rows.push({ tag: stage + "-light", stage: stage, mode: testCase.lightMode })
            rows.push({ tag: stage + "-dark", stage: stage, mode: testCase.darkMode })
        }
        return rows
    }

    function test_gateViews(data) {
        theme.value.setThemeMode(data.mode)
        if (data.stage === "error")
            CannedDeviceSessions.failBegin("permission-denied", "")
        else if (data.stage !== "loading")
            CannedDeviceSessions.answerBegin(challenge(data.stage))
        const gate = openGate()
        const view = data.stage === "loading" ? "loadingView"
            : data.stage === "verification" ? "codeView"
            : data.stage === "deviceFull" ? "pickerView"
            : data.stage === "awaitingApproval" ? "approvalView" : "errorView"
        tryVerify(() => findNamed(gate, view) !== null, 2000, "the " + view + " shows")
        wait(260)
        if (data.stage === "error") {
            testCase.visible = true // items of a hidden test case read as hidden
            verify(findNamed(gate, "tryAgain").visible, "a refusal still offers Try again")
            testCase.visible = false
        }
        if (data.stage === "deviceFull") {
            const mark = findNamed(gate, "slotRadio")
            const tile = mark.parent.parent
            verify(mark.mapToItem(tile, mark.width, 0).x <= tile.width - 14 + 0.5, "the radio mark sits inside its tile")
        }
        verify(kitRenders.save(gate, "DeviceSessionGate-" + data.tag))
    }

    // A new view comes in while the one it replaces fades out, and then goes.
    function test_gateViews_crossOver() {
        CannedDeviceSessions.answerBegin(challenge("deviceFull"))
        const gate = openGate()
        tryVerify(() => findNamed(gate, "pickerView") !== null, 2000, "the picker shows")
        wait(260)
        const leaving = findNamed(gate, "pickerView")
        const place = leaving.parent
        findNamed(gate, "continueButton").clicked()
        compare(place.item, leaving, "the picker stays while it fades out")
        verify(findNamed(gate, "codeView") !== null, "the code view comes in at once")
        verify(!place.enabled, "the view going away takes no taps")
        tryVerify(() => place.item !== leaving, 1000, "the picker goes once faded")
        verify(findNamed(gate, "pickerView") === null)
    }

    // ---- The approval sheet -------------------------------------------------------

    Component {
        id: sheetComponent
        DeviceApprovalSheet { }
    }

    function test_approvalSheet_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function test_approvalSheet(data) {
        theme.value.setThemeMode(data.mode)
        const sheet = createTemporaryObject(sheetComponent, testCase, { deviceName: "   ", requestId: "refused" })
        sheet.open()
        tryCompare(sheet, "opened", true)
        compare(findNamed(sheet.contentItem, "approvalBody").text, "A new device wants to sign in to your account.")
        mouseClick(findNamed(sheet.contentItem, "allowButton"))
        tryVerify(() => findNamed(sheet.contentItem, "approvalError").visible, 2000)
        compare(findNamed(sheet.contentItem, "approvalError").text, "This request has expired.")
        verify(sheet.opened, "a refused answer leaves the sheet open")
        compare(CannedDeviceSessions.responses(), ["refused:allow"])
        verify(kitRenders.save(sheet.contentItem, "DeviceApprovalSheet-" + data.tag))
    }

    // The gate asks with the sheet each time a request comes, and not for a
    // request without an id.
    function test_gateOffersTheApprovalSheet() {
        const gate = openGate()
        gate.offerApproval("Work laptop", " ")
        verify(findChild(gate, "approvalBody") === null, "no sheet for a request without an id")
        for (const name of ["Work laptop", "Phone"]) {
            gate.offerApproval(name, "request-" + name)
            let body = null
            tryVerify(() => (body = findChild(gate, "approvalBody")) !== null, 2000, "the sheet opens")
            compare(body.text, name + " wants to sign in to your account.")
            const sheet = findChild(gate, "deviceApprovalSheet")
            compare(sheet.requestId, "request-" + name)
            sheet.close()
            tryVerify(() => findChild(gate, "deviceApprovalSheet") === null, 2000, "the sheet goes")
        }
    }
}
