import QtQuick
import Tessaron.Routing
import Tessaron.Theme
import Tessaron.Auth

// The start page ("/splash"): a blank page while the current user loads;
// then the sign-in page, or home once the device-session check has warmed up
// (at most 3 s). The window's first frame shows the chosen page.
Rectangle {
    id: page
    objectName: "app-splash-root"
    property Router router

    color: AppColors.background

    SplashFlow {
        id: flow
        window: page.Window.window
        onGoLogin: if (page.router) page.router.go("/login")
        onGoHome: if (page.router) page.router.go("/home")
        onAddEmailDue: AuthSheets.openAddEmail(page)
    }
}
