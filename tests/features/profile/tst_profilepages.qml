import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskAccountTesting
import Tessaron.ProfileTesting

TestCase {
    id: testCase
    name: "ProfilePages"
    when: windowShown
    visible: true
    width: 412
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    AppRouterWatch { id: routerWatch }
    ThemeWatch { id: theme }

    Component {
        id: viewComponent
        RouterView {}
    }

    function init() {
        DeskAccountFixture.signIn(true)
    }

    function open(location, shownName) {
        const view = createTemporaryObject(viewComponent, testCase,
                                           { router: routerWatch.value, width: testCase.width, height: testCase.height })
        routerWatch.value.go(location)
        tryVerify(() => findChild(view, shownName) !== null, 2000, location)
        wait(900) // the sections' entrance ends
        const page = findChild(view, shownName)
        verify(page !== null, location)
        verify(frames.drawn(page))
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

    // The named item of the bottom sheet, once the sheet has risen: it takes
    // no taps while it moves.
    function risenSheet(name) {
        tryVerify(() => {
            const body = findChild(Overlay.overlay, "bottomSheetBody")
            return body !== null && body.sheet.opened && findChild(body, name) !== null
        }, 2000, name)
        return findChild(Overlay.overlay, name)
    }

    // The whole sheet as drawn: its background, handle and body.
    function sheetFrame() {
        return findChild(Overlay.overlay, "bottomSheetBody").parent
    }

    function sheetGone() {
        tryVerify(() => findChild(Overlay.overlay, "bottomSheetBody") === null, 2000, "the sheet closes")
    }

    // `settled`, when given, tells when the item's colours have followed the look.
    function render(item, name, settled) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            if (settled)
                tryVerify(settled, 1000, name + " takes the look")
            verify(frames.drawn(item))
            verify(kitRenders.save(item, name + "-" + (mode === darkMode ? "dark" : "light")), name)
        }
    }

    function test_profileRoute_showsTheSectionsOfASignedInUser() {
        const page = open("/profile", "profilePhonePage")
        compare(routerWatch.value.currentLocation, "/profile")
        for (const key of ["settings", "contact", "feedback", "terms", "privacy", "about", "signOut"])
            verify(shown(page, "profileTile_" + key), key)
        verify(!shown(page, "emailVerificationBanner"), "a verified user sees no banner")
        verify(!shown(page, "section_Admin"), "no admin entry without the claim")
        compare(findChild(page, "summaryName").text, "Asha Gurung")
        compare(findChild(findChild(page, "metaPhone"), "metaLabel").text, "9800000001")
        compare(findChild(findChild(page, "metaLevel"), "metaLabel").text, "Intermediate")
        verify(shown(page, "social_YouTube"))
        render(page, "ProfileScreen")
    }

    // Pulling the page reads the user again through the kit's indicator,
    // whose spinner stays until the read has answered.
    function test_profilePull_waitsForTheUserRead() {
        const page = open("/profile", "profilePhonePage")
        const refresher = findChild(page, "profileRefresh")
        verify(refresher !== null, "the page pulls to refresh")
        const reads = DeskAccountFixture.userReads
        const content = findChild(page, "profileContent")
        const x = content.width / 2
        mousePress(content, x, 20)
        for (let y = 20; y <= 220; y += 10)
            mouseMove(content, x, y, 16)
        mouseRelease(content, x, 220)
        tryVerify(() => DeskAccountFixture.userReads === reads + 1, 2000, "the pull reads the user")
        verify(refresher.refreshing)
        wait(100)
        verify(refresher.refreshing, "the spinner waits for the read")
        DeskAccountFixture.answerLatestUserRead(true)
        tryVerify(() => !refresher.refreshing, 2000)
        compare(findChild(page, "summaryName").text, "Asha Gurung")
    }

    function test_profileRoute_unverifiedUserAndGuest() {
        DeskAccountFixture.signIn(false)
        const page = open("/profile", "profilePhonePage")
        tryVerify(() => shown(page, "emailVerificationBanner"), 1000)
        compare(findChild(findChild(page, "metaVerification"), "metaLabel").text, "Verify")

        DeskAccountFixture.signOut()
        tryVerify(() => !shown(page, "profileTile_signOut"), 1000)
        verify(!shown(page, "emailVerificationBanner"))
        compare(findChild(page, "summaryName").text, "Guest User")
        compare(findChild(page, "summaryEmail").text, "Sign in to keep your app in sync")
        verify(shown(page, "profileTile_settings"))
        verify(shown(page, "profileTile_about"))
        render(page, "ProfileScreen-Guest")
    }

    function test_settingsRoute_listsTheEntries() {
        const page = open("/settings", "settingsPhonePage")
        for (const key of ["theme", "portfolioStyle", "notifications", "notificationPermission", "signInMethod",
                           "devices", "changePassword", "deleteAccount", "version", "terms", "privacy", "about"])
            verify(shown(page, "profileTile_" + key), key)
        compare(findChild(findChild(page, "profileTile_signInMethod"), "pillText").text, "Email")
        tryCompare(findChild(findChild(page, "profileTile_notificationPermission"), "pillText"), "text", "Enabled")
        render(page, "SettingsScreen")
    }

    // Allowed notifications lead to the notification settings; the portfolio
    // style opens the portfolio's own style sheet.
    function test_settingsPermissionAndPortfolioStyle_openTheirPages() {
        const page = open("/settings", "settingsPhonePage")
        const permissionPill = findChild(findChild(page, "profileTile_notificationPermission"), "pillText")
        tryCompare(permissionPill, "text", "Enabled")
        verify(Qt.colorEqual(permissionPill.color, AppColors.gain), "allowed reads in the gain colour")
        mouseClick(findChild(page, "profileTile_notificationPermission"))
        tryCompare(routerWatch.value, "currentLocation", "/notification-settings")

        const settings = open("/settings", "settingsPhonePage")
        mouseClick(findChild(settings, "profileTile_portfolioStyle"))
        tryVerify(() => findChild(Overlay.overlay, "portfolioStyleSheet") !== null, 2000, "the style sheet opens")
        compare(findChild(Overlay.overlay, "choice_New"), null, "not a list of choices of the settings page's own")
        findChild(Overlay.overlay, "portfolioStyleSheet").close(undefined)
        tryVerify(() => findChild(Overlay.overlay, "pv3SheetHost") === null, 2000, "the style sheet closes")
    }

    function test_settingsYourDevices_pushesTheDevicesPage_AndBackReturns() {
        const page = open("/settings", "settingsPhonePage")
        mouseClick(findChild(page, "profileTile_devices"))
        tryCompare(routerWatch.value, "depth", 2)
        compare(routerWatch.value.currentLocation, "/settings", "a plain page keeps the location below")
        tryVerify(() => findChild(testCase, "accountDevicesPage") !== null, 2000)
        const devices = findChild(testCase, "accountDevicesPage")
        tryVerify(() => shown(devices, "devicesEmpty"), 2000, "the canned service has no devices")
        wait(500) // the push transition ends
        mouseClick(findChild(devices, "backButton"))
        tryCompare(routerWatch.value, "depth", 1)
    }

    function test_settingsThemePicker_setsTheModeAndClosesTheSheet() {
        const page = open("/settings", "settingsPhonePage")
        theme.value.setThemeMode(lightMode)
        mouseClick(findChild(page, "profileTile_theme"))
        const dark = risenSheet("choice_Dark")
        const tilesSettled = () => ["System default", "Light", "Dark"].every(label => {
            const option = findChild(Overlay.overlay, "choice_" + label)
            const tint = option.selected ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.12) : AppColors.surface
            return Qt.colorEqual(findChild(option, "choiceTile").color, tint)
        })
        render(sheetFrame(), "ChoiceSheet-theme", tilesSettled) // ends in the light look
        mouseClick(dark)
        tryCompare(AppColors, "isDark", true)
        sheetGone()
        tryCompare(findChild(findChild(page, "profileTile_theme"), "pillText"), "text", "Dark")
    }

    // "Cancel" is a text button; "Delete account" a loss-coloured filled
    // button that is at half its colour until the box is ticked.
    function test_deletionSheet_needsTheTick() {
        const page = open("/settings", "settingsPhonePage")
        mouseClick(findChild(page, "profileTile_deleteAccount"))
        const sheet = risenSheet("dataDeletionSheet")
        const submit = findChild(sheet, "deletionSubmit")
        const cancel = findChild(sheet, "deletionCancel")
        compare(cancel.type, ButtonType.Text)
        verify(cancel.enabled)
        verify(!submit.enabled)
        verify(Qt.colorEqual(findChild(submit, "fill").color, AppColors.withOpacityFactor(AppColors.loss, 0.5)))
        mouseClick(findChild(sheet, "deleteAcknowledgement"))
        verify(submit.enabled)
        verify(Qt.colorEqual(findChild(submit, "fill").color, AppColors.loss))
        compare(submit.height, 42)
        render(sheetFrame(), "DataDeletionRequestSheet")
        mouseClick(findChild(sheet, "deleteAcknowledgement"))
        verify(!submit.enabled)
        mouseClick(cancel)
        sheetGone()
    }

    function dialogPart(name) {
        let content = null
        tryVerify(() => {
            content = findChild(Overlay.overlay, "appDialogContent")
            return content !== null && content.parent.opacity === 1 && content.parent.scale === 1
        }, 2000, "the dialog is open")
        return findChild(content, name)
    }

    // The settings questions are card-coloured with corners of 20, without a
    // kind icon; the confirming button has the colour of what it does.
    function test_settingsQuestions_data() {
        return [
            { tag: "Change password?", primary: "Send link", fill: () => AppColors.brandGreen,
              open: page => mouseClick(findChild(page, "profileTile_changePassword")) },
            { tag: "Delete account?", primary: "Delete account", fill: () => AppColors.loss,
              open: page => {
                  mouseClick(findChild(page, "profileTile_deleteAccount"))
                  mouseClick(findChild(risenSheet("dataDeletionSheet"), "deleteAcknowledgement"))
                  mouseClick(findChild(Overlay.overlay, "deletionSubmit"))
              } },
        ]
    }

    function test_settingsQuestions(data) {
        const page = open("/settings", "settingsPhonePage")
        data.open(page)
        compare(dialogPart("appDialogTitle").text, data.tag)
        const background = findChild(Overlay.overlay, "appDialogBackground")
        verify(Qt.colorEqual(background.color, AppColors.card), String(background.color))
        compare(background.radius, 20)
        verify(!dialogPart("appDialogIcon").visible, "no kind icon")
        compare(dialogPart("appDialogPrimary").label, data.primary)
        verify(Qt.colorEqual(dialogPart("appDialogPrimary").fill, data.fill()))
        mouseClick(dialogPart("appDialogSecondary"))
        tryVerify(() => findChild(Overlay.overlay, "appDialogContent") === null, 2000, "the dialog is gone")
        const sheet = findChild(Overlay.overlay, "dataDeletionSheet")
        if (sheet) {
            verify(sheet.deletion.acknowledged, "cancelling the question keeps the box ticked")
            mouseClick(findChild(sheet, "deletionCancel"))
            sheetGone()
        }
    }

    // A new portfolio style swaps the pill: the new one grows and fades in
    // over 220 ms while the old one shrinks and fades out.
    function test_settingsPortfolioStylePill_swapsWithFadeAndScale() {
        const page = open("/settings", "settingsPhonePage")
        const tile = findChild(page, "profileTile_portfolioStyle")
        const shownPill = findChild(tile, "shownPill")
        const leavingPill = findChild(tile, "leavingPill")
        compare(shownPill.text, "New")
        verify(!leavingPill.visible)
        compare(findChild(tile, "pillSwap").duration, 220)

        let atSwap = null
        const record = () => {
            if (atSwap === null)
                atSwap = { leaving: leavingPill.visible, leavingText: leavingPill.text, leavingScale: leavingPill.scale,
                           scale: shownPill.scale, opacity: shownPill.opacity }
        }
        shownPill.textChanged.connect(record)
        page.account.switchPortfolioStyle("classic")
        tryCompare(shownPill, "text", "Classic")
        shownPill.textChanged.disconnect(record)
        compare(atSwap, { leaving: true, leavingText: "New", leavingScale: 1, scale: 0, opacity: 0 })
        tryVerify(() => !leavingPill.visible && shownPill.scale === 1 && shownPill.opacity === 1, 1000,
                  "the new pill is fully in")

        page.account.switchPortfolioStyle("fresh")
        tryCompare(shownPill, "text", "New")
        tryVerify(() => !leavingPill.visible, 1000)
    }

    function test_editSheet_validatesOnSave() {
        const page = open("/profile", "profilePhonePage")
        mouseClick(findChild(page, "profileEditButton"))
        const sheet = risenSheet("profileEditSheet")
        const name = findChild(findChild(sheet, "nameField"), "input")
        compare(name.text, "Asha Gurung")
        const email = findChild(findChild(sheet, "emailField"), "input")
        compare(email.text, "asha@example.com")
        const phoneNow = findChild(findChild(sheet, "phoneField"), "input")
        compare(phoneNow.text, "9800000001")
        for (const field of [name, email, phoneNow])
            verify(field.height >= field.contentHeight && field.contentHeight > 0, "a field draws its text: " + field.text)
        render(sheetFrame(), "ProfileEditSheet-opened")
        name.text = " A "
        const phone = findChild(findChild(sheet, "phoneField"), "input")
        phone.text = ""
        phone.forceActiveFocus()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Plus)
        for (const digit of [Qt.Key_9, Qt.Key_7, Qt.Key_7])
            keyClick(digit)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_9)
        compare(phone.text, "+977 9", "letters cannot be typed")
        for (let i = 0; i < 14; ++i)
            keyClick(Qt.Key_1)
        compare(phone.text.length, 18, "a nineteenth character is refused")
        mouseClick(findChild(sheet, "editSave"))
        compare(findChild(findChild(sheet, "nameField"), "fieldMessage").text, "Name is too short")
        compare(findChild(findChild(sheet, "phoneField"), "fieldMessage").text, "")
        verify(findChild(Overlay.overlay, "profileEditSheet") !== null, "an invalid form stays open")
        mouseClick(findChild(sheet, "levelChip_pro"))
        render(sheetFrame(), "ProfileEditSheet")
        mouseClick(findChild(sheet, "editCancel"))
        sheetGone()
    }

    function test_aboutRoute_showsNameVersionAndContacts() {
        const page = open("/about-us", "aboutUsScreen")
        tryVerify(() => shown(page, "aboutAppName"), 2000)
        compare(findChild(page, "aboutAppName").text.length > 0, true)
        verify(findChild(page, "aboutVersion").text.startsWith("Version "))
        render(page, "AboutUsScreen")
    }

    // A configuration that cannot be read says so, with Retry, instead of the
    // built-in version and no contacts.
    function test_aboutFailedRead_offersRetry() {
        const page = open("/about-us", "aboutUsScreen")
        tryVerify(() => shown(page, "contact_phone"), 2000)
        ProfileFixture.failNextRead()
        page.about.retry()
        tryVerify(() => shown(page, "aboutError"), 2000)
        verify(!shown(page, "aboutContent"))
        const retry = findChild(findChild(page, "aboutError"), "actionButton")
        verify(retry !== null && retry.visible)
        mouseClick(retry)
        tryVerify(() => shown(page, "contact_phone"), 2000, "the document shows once read")
        verify(!shown(page, "aboutError"))
    }

    // The contacts of the configuration document are Tab stops named by what
    // they hold; Enter or Space opens one as a click does.
    function test_aboutContacts_takeTabAndSayWhatTheyHold() {
        ProfileFixture.clear()
        const page = open("/about-us", "aboutUsScreen")
        tryVerify(() => shown(page, "contact_whatsapp"), 2000, "the seeded contacts show")
        const rows = ["email", "phone", "whatsapp"].map(kind => findChild(findChild(page, "contact_" + kind), "contactRow"))
        compare(rows.map(row => row.Accessible.name),
                ["Email: help@tessaron.example", "Phone: 01-5550000", "WhatsApp: +977 9800000000"])
        for (const row of rows)
            compare(row.Accessible.role, Accessible.Button)
        rows[0].forceActiveFocus(Qt.TabFocusReason)
        verify(rows[0].focusShown, "the ring shows")
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Tab)
        verify(rows[1].activeFocus, "Tab goes on to the next contact")
        keyClick(Qt.Key_Space)
        mouseClick(rows[2])
        compare(ProfileFixture.opened, ["mailto:help@tessaron.example", "tel:01-5550000", "https://wa.me/9779800000000"])
    }

    function test_notificationSettingsRoute_pointsToTheMobileApp() {
        const page = open("/notification-settings", "notificationSettingsPhone")
        verify(findChild(page, "notificationSettingsText").text.startsWith("Notifications can be managed from the mobile app."))
    }
}
