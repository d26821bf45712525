import QtQuick
import Tessaron.Kit
import Tessaron.Home

// A slide that can be shared as its board's branded picture with the board
// as text; the picture is made again only when the board's signature changes.
BrandedShareScope {
    id: scope

    property LeaderboardNotifier board: null

    brandName: "Tessaron"
    title: board ? board.subtitle : ""
    symbol: board ? board.title : ""
    shareText: board ? board.shareText : ""
    contentKey: board ? board.signature : ""
    framed: true
    prewarm: true
    shareCard: Component {
        LeaderboardShareCard { board: scope.board }
    }
}
