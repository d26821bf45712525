import QtQuick

// The top traders tab of the gainers ranking.
TopTradersTabView {
    tab: 0
}
