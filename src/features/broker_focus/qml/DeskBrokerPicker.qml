import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerFlow
import Tessaron.BrokerFocus

// The desktop broker chooser: a search by name or any part of the member
// number over a box of all brokers, the chosen one marked and scrolled into
// view once; loading rows, or "Couldn't load" with "Retry". The list is one
// stop of the Tab chain: Up and Down move the ringed broker, Enter picks it.
//   DeskBrokerPicker { source: brokerList.value; selectedCode: 58; pickAction: b => pick(b); retryAction: () => reload() }
Column {
    id: picker
    objectName: "deskBrokerPicker"

    property var source: null // a broker list notifier
    property var selectedCode: -1
    property var pickAction: null // {memberCode, name} => void
    property var retryAction: null

    // The search exactly as typed.
    property string query
    property var revealed: null

    readonly property bool failed: source !== null && source.error !== "" && !brokers.available
    readonly property bool loading: !brokers.available && !failed

    spacing: 8

    function reveal() {
        const chosen = selectedCode !== null && selectedCode !== undefined && selectedCode >= 0
        if (!chosen || revealed === selectedCode || query !== "" || !brokers.available || !list.visible || list.height <= 0)
            return
        for (let i = 0; i < brokers.matches.count; ++i) {
            if (brokers.matches.get(i).memberCode === selectedCode) {
                revealed = selectedCode
                const at = i
                Qt.callLater(() => {
                    list.forceLayout()
                    list.contentY = DeskBrokerKit.revealOffset(at, list.contentHeight - list.height)
                })
                return
            }
        }
    }
    onSelectedCodeChanged: reveal()
    onQueryChanged: reveal()

    BrokerFocusBrokers {
        id: brokers
        source: picker.source
        search: picker.query.trim()
        onMatchesChanged: picker.reveal()
    }

    DeskSearchField {
        id: field
        objectName: "deskBrokerSearch"
        width: picker.width
        fieldHeight: 36
        hint: "Broker name or number"
        changeAction: text => picker.query = text
        trailing: picker.query !== "" ? clearButton : null
    }
    Component {
        id: clearButton
        DeskIconButton {
            objectName: "deskBrokerSearchClear"
            icon: "x"
            tooltip: "Clear"
            boxSize: 22
            iconSize: 13
            pressAction: () => {
                field.text = ""
                picker.query = ""
            }
        }
    }
    Rectangle {
        objectName: "deskBrokerBox"
        width: picker.width
        height: 280
        radius: 10
        color: DeskControls.neutralFill
        clip: true

        DeskSkeletonRows {
            objectName: "deskBrokersLoading"
            visible: picker.loading
            x: 8
            y: 8
            width: parent.width - 16
            rowHeight: 38
            count: 6
        }
        DeskEmpty {
            objectName: "deskBrokersFailed"
            visible: picker.failed
            anchors.centerIn: parent
            width: parent.width
            compact: true
            icon: "alert-circle"
            title: "Couldn't load"
            actionLabel: "Retry"
            action: picker.retryAction
        }
        AppText {
            objectName: "deskBrokersNone"
            visible: brokers.available && brokers.matches.count === 0
            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: brokers.total === 0 ? "0 brokers" : "No match for \"" + picker.query + "\""
            style: DeskText.bodyMuted.size(12.5)
        }
        ListView {
            id: list
            objectName: "deskBrokerList"
            visible: brokers.available && brokers.matches.count > 0
            anchors.fill: parent
            anchors.margins: 4
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: brokers.matches
            ScrollBar.vertical: ScrollBar {}
            onVisibleChanged: picker.reveal()
            onHeightChanged: picker.reveal()
            activeFocusOnTab: activeFocus || visible
            keyNavigationEnabled: false
            // No current item: the view would give it the focus, and the keys.
            currentIndex: -1
            Accessible.role: Accessible.List
            Accessible.name: "Brokers"
            onActiveFocusChanged: {
                if (!activeFocus)
                    return
                let chosen = -1
                for (let i = 0; i < brokers.matches.count && chosen < 0; ++i) {
                    if (brokers.matches.get(i).memberCode === picker.selectedCode)
                        chosen = i
                }
                keys.enter(chosen)
                positionViewAtIndex(keys.current, ListView.Contain)
            }
            Keys.onPressed: event => {
                keys.press(event)
                if (event.accepted)
                    positionViewAtIndex(keys.current, ListView.Contain)
            }
            DeskListKeys {
                id: keys
                count: brokers.matches.count
                chooseAction: index => {
                    const broker = brokers.matches.get(index)
                    if (typeof picker.pickAction === "function")
                        picker.pickAction({memberCode: broker.memberCode, name: broker.name})
                }
            }
            delegate: DeskHover {
                id: rowItem
                required property var memberCode
                required property string name
                required property int index
                readonly property bool isChosen: memberCode === picker.selectedCode
                objectName: "deskBroker-" + memberCode
                width: ListView.view.width
                height: 38
                radius: 6
                selected: isChosen
                accessibleName: name
                accessibleRole: Accessible.ListItem
                focusPolicy: Qt.NoFocus
                ringShown: ListView.view.activeFocus && keys.current === index
                tapAction: () => { if (typeof picker.pickAction === "function") picker.pickAction({memberCode: rowItem.memberCode, name: rowItem.name}) }
                Item {
                    Rectangle {
                        id: badge
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 30
                        height: 22
                        radius: 5
                        color: rowItem.isChosen ? Qt.alpha(DeskPalette.brandGreen, 0.16) : DeskControls.neutralHover
                        AppText {
                            anchors.centerIn: parent
                            text: rowItem.memberCode
                            style: DeskText.numberSmall.size(11).weight(600).color(
                                rowItem.isChosen ? DeskControls.brandText : DeskPalette.textSecondary)
                        }
                    }
                    AppText {
                        objectName: "deskBrokerName"
                        anchors.left: badge.right
                        anchors.leftMargin: 10
                        anchors.right: check.visible ? check.left : parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: BrokerFlowKit.shortName(rowItem.name)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: rowItem.isChosen ? DeskText.body.size(12.5).weight(600).color(DeskPalette.text)
                                                : DeskText.body.size(12.5).weight(500).color(DeskPalette.textSecondary)
                    }
                    AppIcon {
                        id: check
                        visible: rowItem.isChosen
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        name: "check"
                        size: 14
                        color: DeskPalette.brandGreen
                    }
                }
            }
        }
    }
}
