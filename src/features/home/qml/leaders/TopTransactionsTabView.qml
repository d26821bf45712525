import QtQuick

// The top traders tab of the volume ranking.
TopTradersTabView {
    tab: 3
}
