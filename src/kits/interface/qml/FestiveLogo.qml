import QtQuick
import Tessaron.Kit

// The animated festive logo: give it a height (and, where the surface behind
// it is not a card, that surface's colour as outlineColor); its width follows.
FestiveLogoScene {
    Accessible.role: Accessible.Graphic
    Accessible.name: "Tessaron"
}
