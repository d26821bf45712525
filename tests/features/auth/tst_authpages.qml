import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Auth

TestCase {
    id: testCase
    name: "AuthPages"
    when: windowShown
    visible: true
    width: 1100
    height: 860

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }
    UserWatch { id: user }
    LoginWatch { id: loginWatch }

    Component {
        id: scopeComponent
        DeskScope {
            id: scope
            property alias loader: loader
            width: testCase.width
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    // The page a route opens, in the desktop layout or the phone one.
    function openPage(page, properties, desktop, width) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: width || testCase.width })
        scope.loader.setSource(pages.url(page), Object.assign({ router: routerWatch.value }, properties))
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope
    }

    function field(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function type(item, text) {
        item.forceActiveFocus()
        for (const c of text)
            keyClick(c)
    }

    function test_signupRoute_showsTheSignupForm_andTheToggleKeepsItsTexts() {
        const scope = openPage("AuthPage", { mode: "signup" }, false, 412)
        const page = scope.loader.item
        compare(field(page, "authTitle").text, "Create Account")
        verify(findChild(page, "signup_fields") !== null)
        compare(field(page, "submit").label, "Create Account")

        page.emailController.text = "asha@example.com"
        page.passwordController.text = "secret1"
        mouseClick(field(page, "toggle-login"))
        compare(page.currentMode, "login")
        tryVerify(() => findChild(page, "login_fields") !== null, 1000)
        compare(field(page, "submit").label, "Login")
        compare(page.emailController.text, "asha@example.com")
        compare(page.passwordController.text, "secret1")
        compare(page.mode, "signup", "the route's mode stays")
    }

    function test_emptyLogin_showsBothMessages_andSendsNothing() {
        const scope = openPage("AuthPage", { mode: "login" }, false, 412)
        const page = scope.loader.item
        mouseClick(field(page, "submit"))
        const errors = findChild(page, "login_fields")
        tryVerify(() => findChild(field(errors, "email"), "error").text === "Please enter your email", 1000)
        compare(findChild(field(errors, "password"), "error").text, "Please enter your password")
        compare(page.currentMode, "login")
    }

    function test_desktopLogin_enterSignsIn_andGoesHome() {
        routerWatch.value.go("/login")
        const scope = openPage("AuthPage", { mode: "login" }, true)
        const page = scope.loader.item
        const email = field(page, "desk-email")
        tryVerify(() => email.input.activeFocus, 1000, "the e-mail field takes the focus")
        type(email.input, "asha@example.com")
        type(field(page, "desk-password").input, "secret1")
        keyClick(Qt.Key_Return)
        tryVerify(() => user.value.hasUser, 2000)
        tryCompare(routerWatch.value, "currentLocation", "/home", 2000)
    }

    function test_desktopLogin_refusedShowsTheErrorAndStays() {
        routerWatch.value.go("/login")
        const scope = openPage("AuthPage", { mode: "login" }, true)
        const page = scope.loader.item
        page.emailController.text = "asha@example.com"
        page.passwordController.text = "wrong12"
        mouseClick(field(page, "desk-submit"))
        tryVerify(() => loginWatch.value !== null && loginWatch.value.state.isError, 2000)
        compare(loginWatch.value.state.message, "Incorrect email or password.")
        compare(routerWatch.value.currentLocation, "/login")
    }

    // While loading the button refuses the click but keeps its hover tint.
    function test_deskButton_loadingKeepsTheHoverTint() {
        const scope = openPage("AuthPage", { mode: "login" }, true)
        const submit = field(scope.loader.item, "desk-submit")
        submit.loading = true
        mouseMove(submit, submit.width / 2, submit.height / 2)
        tryVerify(() => field(submit, "overlay").color.a > 0, 1000, "hovered while loading")
        verify(field(submit, "spinner").visible)
    }

    function test_desktopReset_opensWithTheTypedEmail_andGoesBackAfterSending() {
        const scope = openPage("AuthPage", { mode: "login" }, true)
        const page = scope.loader.item
        page.emailController.text = "asha@example.com"
        mouseClick(field(page, "desk-forgot"))
        tryVerify(() => findChild(page, "desk-reset") !== null, 1000)
        compare(field(page, "desk-reset-email").input.text, "asha@example.com")
        keyClick(Qt.Key_Return)
        tryVerify(() => findChild(page, "desk-sign-in") !== null, 2000)
        compare(field(page, "desk-email").input.text, "asha@example.com")
    }

    // The named stop of the sign-in card holding the keyboard focus; a
    // password's eye is named after its field ("desk-password/eye").
    function focusedStop(page) {
        let suffix = ""
        for (let item = testCase.Window.window.activeFocusItem; item && item !== page; item = item.parent) {
            if (item.objectName === "eye")
                suffix = "/eye"
            if (item.objectName.startsWith("desk-") || item.objectName === "switchPrompt")
                return item.objectName + suffix
        }
        return "none"
    }

    function test_deskCard_focusStartsInTheEmail_andTabWalksEveryControl_data() {
        return [
            { tag: "login", mode: "login", reset: false,
              stops: ["desk-email", "desk-password", "desk-password/eye", "desk-forgot", "desk-submit", "desk-google",
                      "switchPrompt", "desk-toggle"] },
            { tag: "signup", mode: "signup", reset: false,
              stops: ["desk-email", "desk-password", "desk-password/eye", "desk-confirm", "desk-confirm/eye",
                      "desk-submit", "desk-google", "switchPrompt", "desk-toggle", "desk-name"] },
            { tag: "reset", mode: "login", reset: true, stops: ["desk-reset-email", "desk-send-reset", "desk-back"] },
        ]
    }

    // Tab goes round the card and back to the e-mail; Shift+Tab (a Backtab
    // key, as the window system sends it) walks the same stops backwards.
    function test_deskCard_focusStartsInTheEmail_andTabWalksEveryControl(data) {
        const scope = openPage("AuthPage", { mode: data.mode }, true)
        const page = scope.loader.item
        if (data.reset) {
            mouseClick(field(page, "desk-forgot"))
            tryVerify(() => findChild(page, "desk-reset") !== null, 1000)
        }
        tryVerify(() => focusedStop(page) === data.stops[0], 1000, "the e-mail field takes the focus")
        for (let i = 1; i <= data.stops.length; ++i) {
            keyClick(Qt.Key_Tab)
            compare(focusedStop(page), data.stops[i % data.stops.length], "Tab from " + data.stops[i - 1])
        }
        for (let i = data.stops.length - 1; i >= 0; --i) {
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            compare(focusedStop(page), data.stops[i], "Shift+Tab from " + data.stops[(i + 1) % data.stops.length])
        }
    }

    // The eye shows and hides the password from the keyboard, and says which
    // it will do.
    function test_deskCard_passwordEyeTogglesWithSpaceAndEnter() {
        const scope = openPage("AuthPage", { mode: "login" }, true)
        const page = scope.loader.item
        const password = field(page, "desk-password")
        tryVerify(() => focusedStop(page) === "desk-email", 1000)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        compare(focusedStop(page), "desk-password/eye", "Tab from the password reaches its eye")
        const eye = findChild(password, "eye")
        compare(password.input.echoMode, TextInput.Password)
        compare(eye.Accessible.name, "Show password")
        for (const key of [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter]) {
            const shown = password.input.echoMode === TextInput.Normal
            keyClick(key)
            compare(password.input.echoMode, shown ? TextInput.Password : TextInput.Normal, "key " + key)
            compare(eye.Accessible.name, shown ? "Show password" : "Hide password")
            compare(focusedStop(page), "desk-password/eye", "the eye keeps the focus")
        }
    }

    function test_deskCard_enterInTheEmailMovesOn_andKeysRunTheControls() {
        const scope = openPage("AuthPage", { mode: "login" }, true)
        const page = scope.loader.item
        tryVerify(() => focusedStop(page) === "desk-email", 1000)
        keyClick(Qt.Key_Return)
        compare(focusedStop(page), "desk-password", "Enter in the e-mail moves on")
        compare(findChild(field(page, "desk-email"), "error").visible, false, "and does not submit")

        // The focus stays on the switch from one mode to the other and back.
        field(page, "desk-toggle").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Right)
        compare(page.currentMode, "signup", "Right chooses Sign Up")
        compare(focusedStop(page), "desk-toggle", "the switch keeps the focus after Right")
        keyClick(Qt.Key_Left)
        compare(page.currentMode, "login", "Left chooses Login")
        compare(focusedStop(page), "desk-toggle", "the switch keeps the focus after Left")
        keyClick(Qt.Key_Space)
        compare(page.currentMode, "signup", "Space chooses the other")
        compare(focusedStop(page), "desk-toggle", "the switch keeps the focus after Space")
        keyClick(Qt.Key_Tab)
        compare(focusedStop(page), "desk-name", "Tab goes on from the switch")
        page.changeMode("login")

        tryVerify(() => findChild(page, "switchPrompt") !== null, 1000)
        findChild(page, "switchPrompt").forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(page.currentMode, "signup", "the prompt's link switches")

        page.changeMode("login")
        tryVerify(() => findChild(page, "desk-forgot") !== null && findChild(page, "desk-forgot").visible, 1000)
        findChild(page, "desk-forgot").forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryVerify(() => findChild(page, "desk-reset") !== null, 1000, "Enter follows the link")
        tryVerify(() => focusedStop(page) === "desk-reset-email", 1000, "the reset e-mail takes the focus")
    }

    function test_actionPage_emptyCodeIsAnError() {
        const scope = openPage("AuthActionPage", { mode: "resetPassword", actionCode: "" }, false, 520)
        const page = scope.loader.item
        tryCompare(field(page, "resultMessage"), "text", "This link is not valid. Please request a new one.", 2000)
        compare(field(page, "resultTitle").text, "Something went wrong")
        compare(field(page, "resultButton").label, "Request a new link")
    }

    function test_renders_data() {
        return [
            { tag: "desktop-light", mode: testCase.lightMode, desktop: true, page: "AuthPage", props: { mode: "login" } },
            { tag: "desktop-dark", mode: testCase.darkMode, desktop: true, page: "AuthPage", props: { mode: "signup" } },
            { tag: "mobile-light", mode: testCase.lightMode, desktop: false, page: "AuthPage", props: { mode: "login" } },
            { tag: "mobile-dark", mode: testCase.darkMode, desktop: false, page: "AuthPage", props: { mode: "signup" } },
            { tag: "action-light", mode: testCase.lightMode, desktop: false, page: "AuthActionPage",
              props: { mode: "verifyEmail", actionCode: "" } },
            { tag: "action-dark", mode: testCase.darkMode, desktop: false, page: "AuthActionPage",
              props: { mode: "verifyEmail", actionCode: "" } }
        ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(DeskPalette, "isDark", data.mode === testCase.darkMode)
        const scope = openPage(data.page, data.props, data.desktop, data.desktop ? testCase.width : 412)
        wait(400)
        verify(kitRenders.save(scope, "AuthPages-" + data.tag))
    }

    function test_sheets_data() {
        return [
            { tag: "forgot-light", mode: testCase.lightMode, forgot: true },
            { tag: "addEmail-dark", mode: testCase.darkMode, forgot: false },
        ]
    }

    // The phone layout's sheets rise over the page; only the reset sheet
    // gives way to Escape.
    function test_sheets(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(DeskPalette, "isDark", data.mode === testCase.darkMode)
        const scope = openPage("AuthPage", { mode: "login" }, false, 412)
        const page = scope.loader.item
        const outcome = { settled: false, value: "none yet" }
        const opening = data.forgot ? AuthSheets.openForgotPassword(page, "ram@example.com") : AuthSheets.openAddEmail(page)
        opening.then(value => { outcome.settled = true; outcome.value = value })
        const sheet = findChild(page, data.forgot ? "forgotPasswordSheet" : "addEmailSheet")
        verify(sheet !== null)
        tryCompare(sheet, "opened", true, 2000)
        if (data.forgot)
            compare(sheet.emailController.text, "ram@example.com")
        wait(100)
        verify(kitRenders.save(testCase.Window.window.contentItem, "AuthSheets-" + data.tag))
        keyClick(Qt.Key_Escape)
        if (data.forgot) {
            tryVerify(() => outcome.settled, 2000, "Escape closes the reset sheet")
            compare(outcome.value, undefined)
        } else {
            wait(300)
            verify(sheet.opened, "the add-e-mail sheet closes only by its buttons")
            mouseClick(field(sheet.contentItem, "skipEmail"))
            tryVerify(() => outcome.settled, 2000)
            compare(outcome.value, false)
        }
    }

    function test_sheetsCheckTheirEmailOnlyWhenSent_data() {
        return [
            { tag: "forgot", forgot: true, field: "forgotEmail", button: "sendResetLink" },
            { tag: "addEmail", forgot: false, field: "addEmailField", button: "saveEmail" },
        ]
    }

    function test_sheetsCheckTheirEmailOnlyWhenSent(data) {
        const scope = openPage("AuthPage", { mode: "login" }, false, 412)
        const page = scope.loader.item
        if (data.forgot)
            AuthSheets.openForgotPassword(page, "")
        else
            AuthSheets.openAddEmail(page)
        const sheet = findChild(page, data.forgot ? "forgotPasswordSheet" : "addEmailSheet")
        tryCompare(sheet, "opened", true, 2000)
        const email = field(sheet.contentItem, data.field)
        type(findChild(email, "input"), "ram@")
        compare(email.errorText, "", "typing checks nothing")
        mouseClick(field(sheet.contentItem, data.button))
        compare(email.errorText, "Please enter a valid email")
        verify(sheet.opened)
        sheet.closeWith(undefined)
    }

    // The new-password form of a reset link checks its fields when sent, as the sheets do.
    function test_resetFormChecksItsFieldsOnlyWhenSent() {
        wait(50) // an earlier test's link page lets go of its notifier
        const scope = openPage("AuthActionPage", { mode: "resetPassword", actionCode: "reset-1" }, false, 520)
        const page = scope.loader.item
        tryCompare(field(page, "resetFor"), "text", "Choose a new password for asha@example.com.", 2000,
                   "the code checks out: the form shows")
        const password = field(page, "newPassword")
        const confirm = field(page, "confirmPassword")
        tryVerify(() => password.visible, 2000)
        type(findChild(password, "input"), "short")
        type(findChild(confirm, "input"), "s")
        compare(password.errorText, "", "typing checks nothing")
        compare(confirm.errorText, "")
        mouseClick(field(page, "updatePassword"))
        compare(password.errorText, "Password must be at least 8 characters")
        compare(confirm.errorText, "Passwords do not match")
        verify(findChild(page, "newPassword") !== null, "an invalid form stays")
    }

    function test_switchPromptLink_isSemiBoldBrandGreen_data() {
        return [
            { tag: "login", mode: "login", question: "Don't have an account? ", link: "Sign Up" },
            { tag: "signup", mode: "signup", question: "Already have an account? ", link: "Login" },
        ]
    }

    function test_switchPromptLink_isSemiBoldBrandGreen(data) {
        const scope = openPage("AuthPage", { mode: data.mode }, false, 412)
        const prompt = field(scope.loader.item, "switchPrompt")
        const question = field(prompt, "switchQuestion")
        const link = field(prompt, "switchLink")
        compare(question.text, data.question)
        compare(question.font.weight, Font.Normal)
        compare(link.text, data.link)
        compare(link.font.weight, Font.DemiBold)
        verify(Qt.colorEqual(link.color, AppColors.brandGreen))
    }

    // A mode change cross-fades: the outgoing content stays while it fades
    // and the toggle's labels change their look gradually.
    function test_mobileModeChange_crossFadesFieldsAndToggleLabels() {
        const scope = openPage("AuthPage", { mode: "login" }, false, 412)
        const page = scope.loader.item
        const chosen = field(field(page, "toggle-signup"), "chosenLabel")
        compare(chosen.opacity, 0)
        mouseClick(field(page, "toggle-signup"))
        verify(findChild(page, "login_fields") !== null, "the login fields fade out")
        verify(findChild(page, "signup_fields") !== null, "the sign-up fields fade in")
        verify(chosen.opacity < 1, "the chosen label's look comes in gradually")
        tryVerify(() => findChild(page, "login_fields") === null, 2000)
        tryCompare(chosen, "opacity", 1, 1000)
        compare(field(field(page, "toggle-login"), "otherLabel").opacity, 1)
    }

    function test_deskModeChange_growsTheSignupFields_andResetCrossFades() {
        const scope = openPage("AuthPage", { mode: "login" }, true)
        const page = scope.loader.item
        verify(field(page, "deskAuthCardShadow").count > 0, "the card is raised by a shadow")
        const name = field(page, "desk-name")
        verify(!name.visible)
        mouseClick(field(page, "toggle-signup"))
        verify(name.visible && name.height < name.implicitHeight, "the name field grows in")
        tryCompare(name, "height", name.implicitHeight, 1000)
        mouseClick(field(page, "toggle-login"))
        verify(name.visible, "the name field shrinks away")
        tryVerify(() => !name.visible, 1000)

        mouseClick(field(page, "desk-forgot"))
        verify(findChild(page, "desk-sign-in") !== null, "the sign-in content fades out")
        verify(findChild(page, "desk-reset") !== null, "the reset content fades in")
        tryVerify(() => findChild(page, "desk-sign-in") === null, 2000)
        mouseClick(field(page, "desk-back"))
        tryVerify(() => findChild(page, "desk-reset") === null, 2000)
        verify(findChild(page, "desk-sign-in") !== null)
    }
}
