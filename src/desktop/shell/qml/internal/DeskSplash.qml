import QtQuick

// The start-up cover: the logo centred in a 390 x 390 box, on the dark or
// light background its host gives. The logo is decoded before the
// first frame, so the window never shows the cover without it. Hidden, the
// cover lets its decoded logo go (a megabyte that home would otherwise keep).
Rectangle {
    id: splash

    property bool dark: false
    property url logo

    color: splash.dark ? "#030712" : "white"

    Image {
        objectName: "deskSplashLogo"
        anchors.centerIn: parent
        width: 390
        height: 390
        source: splash.visible ? splash.logo : ""
        fillMode: Image.PreserveAspectFit
        asynchronous: false
        smooth: true
        mipmap: true
    }
}
