#include "core/base/markuptext.h"

#include <gtest/gtest.h>

using tessaron::plainLineOf;
using tessaron::plainTextOf;

// Each input as a reader's lines and as a one-line preview.
TEST(MarkupText, ShowsWhatAReaderSees_NeverTheMarkup)
{
    struct Case {
        const char *input;
        const char *text;
        const char *line;
    };
    const Case cases[] = {
        {"", "", ""},
        // Entities, named and numeric; bad or unknown ones stay as written.
        {"Cash&nbsp;dividend &amp; bonus", "Cash dividend & bonus", "Cash dividend & bonus"},
        {"&#39;one&#39; &quot;two&quot; &apos;three&apos;", "'one' \"two\" 'three'", "'one' \"two\" 'three'"},
        {"&#8377; 500 &#x2192; &#X263a; &rsquo;&hellip;", "\u20B9 500 \u2192 \u263A \u2019\u2026",
            "\u20B9 500 \u2192 \u263A \u2019\u2026"},
        {"&#0; &#xD800; &#1114112; &foo; &amp no; AT&T", "&#0; &#xD800; &#1114112; &foo; &amp no; AT&T",
            "&#0; &#xD800; &#1114112; &foo; &amp no; AT&T"},
        {"&amp;nbsp; a &lt;b&gt; c", "&nbsp; a <b> c", "&nbsp; a <b> c"},
        // Tags, nested tags, attributes with a '>' in their quotes.
        {"Keep watching <b>volume</b>: a close", "Keep watching volume: a close", "Keep watching volume: a close"},
        {"<div><p>Outer <b><i>inner</i></b> text</p></div>", "Outer inner text", "Outer inner text"},
        {"<a href=\"x?a>b\" title='>'>link</a> text", "link text", "link text"},
        {"Pulled back in an uptrend <a quieter entry>.", "Pulled back in an uptrend.", "Pulled back in an uptrend."},
        // A "<" that opens no tag, and names that are not elements, stay.
        {"Price < 500 and <b>rising</b>", "Price < 500 and rising", "Price < 500 and rising"},
        {"x<3 and 5 > 4", "x<3 and 5 > 4", "x<3 and 5 > 4"},
        {"Buy <NABIL> now, <b>today</b>", "Buy <NABIL> now, today", "Buy <NABIL> now, today"},
        {"<i>a</i> unclosed <b", "a unclosed <b", "a unclosed <b"},
        // Blocks, breaks, lists and cells make lines; the source's own breaks
        // are blanks then.
        {"<p>First paragraph.</p>\n<p>Second one.</p>", "First paragraph.\nSecond one.",
            "First paragraph. Second one."},
        {"one<br/>two<BR>three", "one\ntwo\nthree", "one two three"},
        {"<h3>Annual meeting</h3><ul><li>Accounts</li><li><p>Dividend</p></li><li></li></ul>",
            "Annual meeting\n\u2022 Accounts\n\u2022 Dividend", "Annual meeting \u2022 Accounts \u2022 Dividend"},
        {"<table><tr><td>Net profit</td><td>5.2%</td></tr></table><br/><p>Unaudited.</p>",
            "Net profit 5.2%\nUnaudited.", "Net profit 5.2% Unaudited."},
        // Without line-making tags the writer's lines stay.
        {"Line one.\r\nLine <b>two</b>.", "Line one.\nLine two.", "Line one. Line two."},
        {"  <b>a</b>\t\tb \r\n\n c  ", "a b\nc", "a b c"},
        // What is not for reading goes with its content.
        {"<style>p{color:red}</style><script>alert(1)</script><!-- note --><title>T</title>Text", "Text", "Text"},
        {"<!DOCTYPE html><html><head><link rel=\"stylesheet\" href=\"file:///tmp/x.css\"></head>"
         "<body><img src=\"http://127.0.0.1/p.png\">After</body></html>",
            "After", "After"},
        {"<o:p></o:p>Word", "Word", "Word"},
        {"<div><br/><img src=\"x.png\"></div>", "", ""},
        // Plain text comes back as written; its preview is one line.
        {"Plain\n\n  body  ", "Plain\n\n  body  ", "Plain body"},
    };
    for (const Case &c : cases) {
        const QString input = QString::fromUtf8(c.input);
        EXPECT_EQ(plainTextOf(input), QString::fromUtf8(c.text)) << c.input;
        EXPECT_EQ(plainLineOf(input), QString::fromUtf8(c.line)) << c.input;
    }
}
