import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A centred block: a picture, a title, an optional subtitle line and an
// optional button.
Column {
    id: hero

    property Item picture: null
    property string title
    property Item subtitle: null
    property Item button: null

    topPadding: 4
    spacing: 0

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: hero.picture ? hero.picture.implicitWidth : 0
        height: hero.picture ? hero.picture.implicitHeight : 0
        children: hero.picture ? [hero.picture] : []
    }
    Item { width: 1; height: 14 }
    AppText {
        objectName: "heroTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, hero.width)
        horizontalAlignment: Text.AlignHCenter
        text: hero.title
        style: DeskText.h1.size(21).letterSpacing(-0.3)
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Item { width: 1; height: hero.subtitle ? 4 : 0 }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: hero.subtitle ? Math.min(hero.subtitle.implicitWidth, hero.width) : 0
        height: hero.subtitle ? hero.subtitle.implicitHeight : 0
        children: hero.subtitle ? [hero.subtitle] : []
    }
    Item { width: 1; height: hero.button ? 14 : 0 }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: hero.button ? hero.button.implicitWidth : 0
        height: hero.button ? hero.button.implicitHeight : 0
        children: hero.button ? [hero.button] : []
    }
}
