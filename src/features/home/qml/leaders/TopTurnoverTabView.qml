import QtQuick

// The top traders tab of the turnover ranking.
TopTradersTabView {
    tab: 2
}
