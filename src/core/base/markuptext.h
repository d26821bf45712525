#pragma once

#include <QString>

namespace tessaron {

// Text that a server or a user wrote, which may carry HTML, as a reader sees
// it: tags out (with the content of a script, style, head, title or
// template), character entities decoded, a paragraph, block, line break or
// list item starts a line ("• " before an item), blanks collapsed and blank
// lines dropped. Only known element names count as tags and only well-formed
// entities as entities: "5 < 6", "<NABIL>" and "AT&T" read as written. Text
// with markup but no line-making tag keeps the writer's line breaks; text
// without markup comes back unchanged. Nothing is loaded or run.
QString plainTextOf(const QString &text);

// The same on one line, for previews: every run of whitespace one blank and
// the ends trimmed.
QString plainLineOf(const QString &text);

} // namespace tessaron
