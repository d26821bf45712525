import QtQuick
import Tessaron.Core
import Tessaron.Home

// The home screen's "Top Gainers" and "Top Losers" slides.
SliderWidget {
    objectName: "homeGainersLosersSlider"

    pages: [
        Component {
            LeaderSlide {
                kind: 0
                title: "Top Gainers"
                accent: "#009E72"
                list: Component { SymbolChangeList {} }
            }
        },
        Component {
            LeaderSlide {
                kind: 1
                title: "Top Losers"
                accent: "#FF6F61"
                list: Component { SymbolChangeList {} }
            }
        }
    ]
}
