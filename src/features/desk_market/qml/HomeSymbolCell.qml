import QtQuick

// The dashboard tables' stock cell: a 26 px badge, no gap above the caption.
DeskSymbolCell {
    badgeSize: 26
    captionGap: 0
}
