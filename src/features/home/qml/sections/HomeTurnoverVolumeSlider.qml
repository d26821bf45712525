import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Home

// The home screen's turnover, volume and trade leaders.
SliderWidget {
    objectName: "homeTurnoverVolumeSlider"

    pages: [
        Component {
            LeaderSlide {
                kind: 2
                title: "Turnover Leaders"
                accent: AppColors.info
                list: Component { TurnoverList {} }
            }
        },
        Component {
            LeaderSlide {
                kind: 3
                title: "Volume Leaders"
                accent: AppColors.info
                list: Component { VolumeList {} }
            }
        },
        Component {
            LeaderSlide {
                kind: 4
                title: "Top Traded"
                accent: AppColors.info
                list: Component { TradedList {} }
            }
        }
    ]
}
