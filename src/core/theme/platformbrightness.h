#pragma once

namespace tessaron {

// Whether the operating system currently asks for a dark look (read from the
// platform palette; Qt 6.4 has no colour-scheme query).
bool platformPrefersDark();

} // namespace tessaron
