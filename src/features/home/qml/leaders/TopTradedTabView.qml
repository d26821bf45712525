import QtQuick

// The top traders tab of the trades ranking.
TopTradersTabView {
    tab: 4
}
