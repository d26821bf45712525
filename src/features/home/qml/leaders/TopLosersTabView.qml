import QtQuick

// The top traders tab of the losers ranking.
TopTradersTabView {
    tab: 1
}
