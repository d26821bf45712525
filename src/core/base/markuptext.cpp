/*
 * Reduces text that may hold HTML to its visible lines in one pass. plainLines tries each '<' as a
 * comment or declaration, then as a tag, and each '&' as an entity; what fits none of these passes
 * through as ordinary text. Line breaks are written as two different markers and settled at the
 * end, once it is known whether tags lay out the text. When no markup was recognised it returns
 * nothing, and the public functions fall back on the text they were given.
 */
#include "core/base/markuptext.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>

// A reader of its own rather than Qt's rich-text importer: that importer reads
// the style sheet a <link> names (a local file among them) and drops the rest
// of the text after a stray <link>, <tr> or bad numeric entity.

namespace tessaron {

namespace {

constexpr char16_t SourceBreak = u'\u2028'; // the writer's line break, until we know what it means
// The source's own newlines are stored as SourceBreak and control-character entities as blanks, so
// until the final replacement a '\n' in the output comes only from a tag.
constexpr char16_t TagBreak = u'\n';

// What a tag leaves in the output: nothing, a break, a break with a bullet, a blank, or nothing
// with its content dropped too.
enum class Role { inlineTag, line, listItem, cell, skipped };

struct Tag {
    Role role = Role::inlineTag;
    QString name;
    bool closing = false;
    bool selfClosing = false;
    qsizetype end = 0; // just after the '>'
};

// Expects a lower-case name that isElement has accepted; a name in none of the sets, such as "b"
// or "o:p", is inline and leaves no break.
Role roleOf(const QString &name)
{
    static const QSet<QString> lines {"address", "article", "aside", "blockquote", "br", "caption", "center", "dd",
        "details", "dialog", "dir", "div", "dl", "dt", "fieldset", "figcaption", "figure", "footer", "form", "h1", "h2",
        "h3", "h4", "h5", "h6", "header", "hgroup", "hr", "legend", "main", "menu", "nav", "ol", "p", "pre", "section",
        "summary", "table", "tbody", "tfoot", "thead", "tr", "ul"};
    static const QSet<QString> skipped {"head", "script", "style", "svg", "template", "title"};
    if (name == u"li")
        return Role::listItem;
    if (name == u"td" || name == u"th")
        return Role::cell;
    if (lines.contains(name))
        return Role::line;
    if (skipped.contains(name))
        return Role::skipped;
    return Role::inlineTag;
}

// Element names only, so that "<NABIL>" or "<stop loss>" in a note stays.
bool isElement(const QString &name)
{
    static const QSet<QString> elements {"a", "abbr", "acronym", "address", "area", "article", "aside", "audio", "b",
        "base", "basefont", "bdi", "bdo", "big", "blink", "blockquote", "body", "br", "button", "canvas", "caption",
        "center", "cite", "code", "col", "colgroup", "data", "datalist", "dd", "del", "details", "dfn", "dialog", "dir",
        "div", "dl", "dt", "em", "embed", "fieldset", "figcaption", "figure", "font", "footer", "form", "frame",
        "frameset", "h1", "h2", "h3", "h4", "h5", "h6", "head", "header", "hgroup", "hr", "html", "i", "iframe", "img",
        "input", "ins", "kbd", "label", "legend", "li", "link", "main", "map", "mark", "marquee", "menu", "meta",
        "meter", "nav", "nobr", "noscript", "object", "ol", "optgroup", "option", "output", "p", "param", "picture",
        "pre", "progress", "q", "rp", "rt", "ruby", "s", "samp", "script", "section", "select", "small", "source",
        "span", "strike", "strong", "style", "sub", "summary", "sup", "svg", "table", "tbody", "td", "template",
        "textarea", "tfoot", "th", "thead", "time", "title", "tr", "track", "tt", "u", "ul", "var", "video", "wbr"};
    // Office programs write namespaced ones such as <o:p>.
    return elements.contains(name) || (name.contains(u':') && !name.startsWith(u':') && !name.endsWith(u':'));
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The '>' that closes a tag whose attributes start at `from`: outside quoted
// values, else (an unclosed quote) the first one.
qsizetype tagEnd(const QString &text, qsizetype from)
{
    // A null quote means the scan is outside a quoted value.
    QChar quote;
    QChar last;
    for (qsizetype k = from; k < text.size(); ++k) {
        const QChar c = text.at(k);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        // A quote opens a value only after '=', so a stray apostrophe elsewhere in the tag cannot
        // hide the '>'.
        if ((c == u'"' || c == u'\'') && last == u'=')
            quote = c;
        else if (c == u'>')
            return k;
        // Blanks are passed over, so that in title = "a > b" the quote still counts as following
        // the '='.
        if (!c.isSpace())
            last = c;
    }
    // A quote still open at the end of the text would swallow everything, so the first '>' is
    // taken instead: <a title="x> ends right after the x.
    return quote.isNull() ? -1 : text.indexOf(u'>', from);
}

// Nothing means that the '<' is plain text, which the caller then copies as it stands.
std::optional<Tag> tagAt(const QString &text, qsizetype at)
{
    qsizetype j = at + 1;
    Tag tag;
    if (j < text.size() && text.at(j) == u'/') {
        tag.closing = true;
        ++j;
    }
    // The letter must follow at once, which leaves "5 < 6" and "<3" alone.
    if (j >= text.size() || !isAsciiLetter(text.at(j)))
        return std::nullopt;
    const qsizetype nameStart = j;
    while (j < text.size()
        && (isAsciiLetter(text.at(j)) || isAsciiDigit(text.at(j)) || text.at(j) == u'-' || text.at(j) == u':'))
        ++j;
    // The name has to end at a blank, a '/' or the '>', so "<b@c>" is not read as a b tag.
    if (j < text.size() && !text.at(j).isSpace() && text.at(j) != u'/' && text.at(j) != u'>')
        return std::nullopt;
    tag.name = text.sliced(nameStart, j - nameStart).toLower();
    if (!isElement(tag.name))
        return std::nullopt;
    const qsizetype close = tagEnd(text, j);
    if (close < 0)
        return std::nullopt;
    tag.selfClosing = close > j && text.at(close - 1) == u'/';
    tag.role = roleOf(tag.name);
    tag.end = close + 1;
    return tag;
}

// Where a comment, a declaration or a processing instruction ends; -1 when
// the text has none at `at` or it never closes.
qsizetype otherMarkupEnd(const QString &text, qsizetype at)
{
    // Comments are tested before other declarations because they may contain a '>': "<!-- a > b
    // -->" must run to its "-->".
    if (QStringView(text).sliced(at).startsWith(u"<!--")) {
        const qsizetype close = text.indexOf(QStringLiteral("-->"), at + 4);
        return close < 0 ? -1 : close + 3;
    }
    if (at + 1 < text.size() && (text.at(at + 1) == u'!' || text.at(at + 1) == u'?')) {
        const qsizetype close = text.indexOf(u'>', at + 2);
        return close < 0 ? -1 : close + 1;
    }
    return -1;
}

// Looks the name up with its case, since "dagger" and "Dagger" are different characters. Zero
// stands for an unknown name, which works because no entry maps to it.
char32_t namedEntity(QStringView name)
{
    static const QHash<QString, char32_t> entities {{"amp", U'&'}, {"AMP", U'&'}, {"lt", U'<'}, {"LT", U'<'},
        {"gt", U'>'}, {"GT", U'>'}, {"quot", U'"'}, {"QUOT", U'"'}, {"apos", U'\''}, {"nbsp", 0xA0}, {"iexcl", 0xA1},
        {"cent", 0xA2}, {"pound", 0xA3}, {"curren", 0xA4}, {"yen", 0xA5}, {"brvbar", 0xA6}, {"sect", 0xA7},
        {"uml", 0xA8}, {"copy", 0xA9}, {"ordf", 0xAA}, {"laquo", 0xAB}, {"not", 0xAC}, {"shy", 0xAD}, {"reg", 0xAE},
        {"macr", 0xAF}, {"deg", 0xB0}, {"plusmn", 0xB1}, {"sup2", 0xB2}, {"sup3", 0xB3}, {"acute", 0xB4},
        {"micro", 0xB5}, {"para", 0xB6}, {"middot", 0xB7}, {"cedil", 0xB8}, {"sup1", 0xB9}, {"ordm", 0xBA},
        {"raquo", 0xBB}, {"frac14", 0xBC}, {"frac12", 0xBD}, {"frac34", 0xBE}, {"iquest", 0xBF}, {"times", 0xD7},
        {"divide", 0xF7}, {"ensp", 0x2002}, {"emsp", 0x2003}, {"thinsp", 0x2009}, {"zwnj", 0x200C}, {"zwj", 0x200D},
        {"lrm", 0x200E}, {"rlm", 0x200F}, {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018}, {"rsquo", 0x2019},
        {"sbquo", 0x201A}, {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"bdquo", 0x201E}, {"dagger", 0x2020},
        {"Dagger", 0x2021}, {"bull", 0x2022}, {"hellip", 0x2026}, {"permil", 0x2030}, {"prime", 0x2032},
        {"Prime", 0x2033}, {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"euro", 0x20AC}, {"trade", 0x2122},
        {"larr", 0x2190}, {"uarr", 0x2191}, {"rarr", 0x2192}, {"darr", 0x2193}, {"harr", 0x2194}, {"minus", 0x2212},
        {"infin", 0x221E}, {"asymp", 0x2248}, {"ne", 0x2260}, {"le", 0x2264}, {"ge", 0x2265}};
    return entities.value(name.toString(), 0);
}

// The character of a well-formed entity at `at` (a '&') and where it ends.
std::optional<std::pair<char32_t, qsizetype>> entityAt(const QString &text, qsizetype at)
{
    // Limits the characters between '&' and ';', so that an ampersand is not paired with a
    // semicolon far along the sentence. The longest code point, "#x10FFFF", takes 8.
    constexpr qsizetype Longest = 10;
    const qsizetype semicolon = text.indexOf(u';', at + 1);
    if (semicolon < 0 || semicolon - at - 1 > Longest || semicolon == at + 1)
        return std::nullopt;
    const QStringView body = QStringView(text).sliced(at + 1, semicolon - at - 1);
    char32_t value = 0;
    if (body.startsWith(u'#')) {
        const bool hex = body.size() > 1 && (body.at(1) == u'x' || body.at(1) == u'X');
        const QStringView digits = body.sliced(hex ? 2 : 1);
        const auto isDigit = [hex](QChar d) {
            return isAsciiDigit(d) || (hex && ((d >= u'a' && d <= u'f') || (d >= u'A' && d <= u'F')));
        };
        // Checked by hand because toUInt would also accept blanks around the number.
        if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isDigit))
            return std::nullopt;
        bool ok = false;
        const uint number = digits.toUInt(&ok, hex ? 16 : 10);
        // Zero, numbers past the last Unicode code point and lone surrogates are not characters,
        // so such an entity stays as written.
        if (!ok || number == 0 || number > 0x10FFFF || (number >= 0xD800 && number <= 0xDFFF))
            return std::nullopt;
        value = number;
    } else {
        value = namedEntity(body);
        if (value == 0)
            return std::nullopt;
    }
    return std::pair {value, semicolon + 1};
}

// Where the content of a skipped element ends, after its closing tag; -1
// when it is never closed.
qsizetype skippedEnd(const QString &text, const Tag &tag)
{
    // The content is searched, not parsed, so a '<' or a quote inside a script has no effect.
    const qsizetype close = text.indexOf(QStringLiteral("</") + tag.name, tag.end, Qt::CaseInsensitive);
    if (close < 0)
        return -1;
    const qsizetype end = text.indexOf(u'>', close);
    return end < 0 ? -1 : end + 1;
}

// The lines a reader sees, or nothing when the text holds no markup.
std::optional<QStringList> plainLines(const QString &text)
{
    // With neither character there can be no tag or entity, so the copy is spared.
    if (!text.contains(u'<') && !text.contains(u'&'))
        return std::nullopt;
    QString out;
    out.reserve(text.size());
    // markup records that anything was recognised, lineTags that a tag made a line, and bullet
    // that a list item still waits for its first visible character.
    bool markup = false;
    bool lineTags = false;
    bool bullet = false;
    // Holds the bullet back until something visible follows. In "<li><p>One</p></li>" the break of
    // the p comes first and the bullet lands beside "One"; an empty item shows none.
    const auto put = [&](QChar c) {
        if (bullet && !c.isSpace()) {
            out += QStringLiteral("\u2022 ");
            bullet = false;
        }
        out += c;
    };
    // No step in the loop header: each branch moves i past what it has read.
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c == u'<') {
            if (const qsizetype end = otherMarkupEnd(text, i); end >= 0) {
                markup = true;
                i = end;
                continue;
            }
            if (const std::optional<Tag> tag = tagAt(text, i)) {
                markup = true;
                // Moved before the switch, because the inline case looks at the character after
                // the tag and the skipped case may move i further.
                i = tag->end;
                switch (tag->role) {
                case Role::inlineTag:
                    // A tag between a blank and a stop leaves no blank before
                    // the stop: "in an uptrend <a x>." reads "in an uptrend.".
                    if (i < text.size() && QStringView(u".,;:!?").contains(text.at(i)) && out.endsWith(u' '))
                        out.chop(1);
                    break;
                case Role::line:
                    lineTags = true;
                    // Opening and closing tags both break, and the empty lines this makes are
                    // dropped at the end.
                    out += TagBreak;
                    break;
                case Role::listItem:
                    lineTags = true;
                    out += TagBreak;
                    // A closing tag also clears a bullet that nothing has used.
                    bullet = !tag->closing;
                    break;
                // Keeps neighbouring cells apart: "<td>1</td><td>2</td>" reads "1 2" once blanks
                // are collapsed.
                case Role::cell: out += u' '; break;
                case Role::skipped:
                    // Only an opening tag has content to drop. If it is never closed, just the tag
                    // goes and the text after it is kept.
                    if (!tag->closing && !tag->selfClosing) {
                        if (const qsizetype end = skippedEnd(text, *tag); end >= 0)
                            i = end;
                    }
                    break;
                }
                continue;
            }
        } else if (c == u'&') {
            if (const auto entity = entityAt(text, i)) {
                markup = true;
                const char32_t value = entity->first;
                // A control character becomes a blank, so "&#10;" cannot pass for a tag's line
                // break.
                if (value < 0x20) {
                    put(u' ');
                } else {
                    // A character above U+FFFF takes two units. They go straight to the output and
                    // are not scanned again, so "&lt;b&gt;" reads "<b>" and is not taken for a
                    // tag.
                    for (const QChar unit : QString::fromUcs4(&value, 1))
                        put(unit);
                }
                i = entity->second;
                continue;
            }
        } else if (c == u'\r' || c == u'\n' || c == SourceBreak) {
            // A "\r\n" pair counts as one break.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += SourceBreak;
            ++i;
            continue;
        }
        // Also reached by a '<' or '&' that opened nothing.
        put(c);
        ++i;
    }
    // Lets the caller use the original text rather than this copy, whose line breaks have been
    // replaced by markers.
    if (!markup)
        return std::nullopt;
    // A text laid out by its tags breaks its lines there; its own line breaks
    // are blanks, as a browser reads them.
    out.replace(SourceBreak, lineTags ? u' ' : TagBreak);
    QStringList lines;
    for (const QStringView line : QStringView(out).split(TagBreak)) {
        // A no-break space counts as whitespace here, so "a &nbsp; b" becomes "a b".
        const QString shown = line.toString().simplified();
        if (!shown.isEmpty())
            lines.append(shown);
    }
    return lines;
}

} // namespace

QString plainTextOf(const QString &text)
{
    // Markup with nothing visible, such as "<br>", gives an empty list and so an empty string, not
    // the original text.
    const std::optional<QStringList> lines = plainLines(text);
    return lines ? lines->join(u'\n') : text;
}

QString plainLineOf(const QString &text)
{
    const std::optional<QStringList> lines = plainLines(text);
    // Text without markup is collapsed here too, unlike in plainTextOf, since the result has to
    // fit on one line.
    return lines ? lines->join(u' ') : text.simplified();
}

} // namespace tessaron
