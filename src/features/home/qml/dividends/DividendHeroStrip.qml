import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Home

// The top entry of the leaderboard and the fiscal year the server answered for.
Rectangle {
    id: hero

    property DividendLeaderboardNotifier board
    property bool byYield: false
    // Read again after every load, which may reorder the same number of rows.
    readonly property var topEntry: board && board.entries.count > 0 && board.loading !== undefined && board.sort.length >= 0
        ? board.entries.get(0) : null

    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: AppColors.card
    border.color: AppColors.border
    border.width: 1

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            radius: 10
            color: Qt.rgba(AppColors.gain.r, AppColors.gain.g, AppColors.gain.b, 0.12)
            AppIcon { anchors.centerIn: parent; name: "trophy"; size: 22; color: AppColors.gain }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText {
                objectName: "heroFiscalYear"
                text: "Fiscal Year " + (hero.board && hero.board.fiscalYear !== "" ? hero.board.fiscalYear : "—")
                style: AppTextStyle.text11Regular.textTertiary
            }
            RowLayout {
                spacing: 8
                AppText {
                    objectName: "heroSymbol"
                    text: hero.topEntry ? hero.topEntry.symbol : ""
                    style: AppTextStyle.text16Bold.textPrimary
                }
                AppText {
                    objectName: "heroValue"
                    text: hero.topEntry ? DividendText.percentText(hero.byYield ? hero.topEntry.dividendYield : hero.topEntry.totalDividendPct) : ""
                    style: AppTextStyle.text16Bold.color(AppColors.gain)
                }
                AppText {
                    objectName: "heroCaption"
                    text: hero.byYield ? "top yield" : "top total"
                    style: AppTextStyle.text10Regular.textTertiary
                }
            }
            AppText {
                Layout.fillWidth: true
                text: hero.topEntry ? hero.topEntry.companyName : ""
                style: AppTextStyle.text12Regular.textSecondary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
