#pragma once

namespace tessaron {

// A reader hears every scroll bar of the application as a named bar that
// takes no focus ("Vertical scroll bar"): Qt marks each one focusable and
// leaves it unnamed, although a scroll bar is no Tab stop on the desktop.
// Installed once, before the first window is read; a second call does nothing.
void installScrollBarAccessibility();

} // namespace tessaron
