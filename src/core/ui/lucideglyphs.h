#pragma once

#include <span>
#include <string_view>

namespace tessaron {

struct LucideGlyph {
    std::string_view name;
    char32_t codePoint;
};

// Every icon of the bundled Lucide font by name, sorted by name.
std::span<const LucideGlyph> lucideGlyphs();

} // namespace tessaron
