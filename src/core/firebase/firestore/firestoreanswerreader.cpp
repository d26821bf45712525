#include "core/firebase/firestore/firestoreanswerreader.h"

#include "core/firebase/documentreference.h"
#include "core/firebase/firestoreexception.h"
#include "core/firebase/geopoint.h"
#include "core/firebase/timestamp.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace tessaron {

namespace {

// A string's UTF-8 bytes: a view into the input, or a buffer when escapes
// had to be resolved.
struct Text {
    QByteArrayView view;
    QByteArray owned;

    bool operator==(const char *literal) const { return view == QByteArrayView(literal); }
};

class Reader {
public:
    Reader(const FirestoreValueCodec &codec, QByteArrayView json)
        : m_codec(codec), m_begin(json.data()), m_at(json.data()), m_end(json.data() + json.size())
    {
    }

    [[noreturn]] void fail(const QString &what) const
    {
        throw FirestoreException(QStringLiteral("internal"),
            QStringLiteral("Malformed reply from the database: %1 at byte %2").arg(what).arg(m_at - m_begin));
    }

    void skipSpace()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }
    char peek()
    {
        skipSpace();
        return m_at < m_end ? *m_at : '\0';
    }
    void expect(char c)
    {
        if (peek() != c)
            fail(QStringLiteral("expected '%1'").arg(QLatin1Char(c)));
        ++m_at;
    }
    bool consume(char c)
    {
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }
    void expectEnd()
    {
        skipSpace();
        if (m_at != m_end)
            fail(QStringLiteral("unexpected text after the answer"));
    }

    // Iterates an object's members: calls member(key) with the cursor on the value.
    template <typename Member> void object(Member &&member)
    {
        enter();
        expect('{');
        if (!consume('}')) {
            do {
                const Text key = rawString();
                expect(':');
                member(key);
            } while (consume(','));
            expect('}');
        }
        leave();
    }
    template <typename Element> void array(Element &&element)
    {
        enter();
        expect('[');
        if (!consume(']')) {
            do
                element();
            while (consume(','));
            expect(']');
        }
        leave();
    }

    // A string's UTF-8 bytes, escapes resolved.
    Text rawString()
    {
        if (peek() != '"')
            fail(QStringLiteral("expected a string"));
        const char *start = ++m_at;
        while (m_at < m_end && *m_at != '"' && *m_at != '\\') {
            if (static_cast<unsigned char>(*m_at) < 0x20)
                fail(QStringLiteral("control character in a string"));
            ++m_at;
        }
        if (m_at < m_end && *m_at == '"') {
            const QByteArrayView view(start, m_at++ - start);
            return Text {view, {}};
        }
        QByteArray text(start, m_at - start);
        while (m_at < m_end && *m_at != '"') {
            const char c = *m_at++;
            if (static_cast<unsigned char>(c) < 0x20)
                fail(QStringLiteral("control character in a string"));
            if (c != '\\') {
                text.append(c);
                continue;
            }
            if (m_at >= m_end)
                break;
            switch (const char e = *m_at++) {
            case '"':
            case '\\':
            case '/': text.append(e); break;
            case 'b': text.append('\b'); break;
            case 'f': text.append('\f'); break;
            case 'n': text.append('\n'); break;
            case 'r': text.append('\r'); break;
            case 't': text.append('\t'); break;
            case 'u': appendCodePoint(text); break;
            default: fail(QStringLiteral("bad escape in a string"));
            }
        }
        if (m_at >= m_end)
            fail(QStringLiteral("unterminated string"));
        ++m_at;
        Text result {{}, std::move(text)};
        result.view = result.owned;
        return result;
    }
    QString string() { return QString::fromUtf8(rawString().view); }

    // Field names and short texts repeat across the documents of an answer:
    // they share one copy.
    QString sharedString(QByteArrayView utf8)
    {
        if (utf8.size() > MaxSharedLength)
            return QString::fromUtf8(utf8);
        // A direct-mapped cache: a miss simply replaces the slot.
        quint32 hash = 2166136261u;
        for (const char c : utf8)
            hash = (hash ^ quint8(c)) * 16777619u;
        Shared &slot = m_shared[hash % SharedSlots];
        if (slot.key != utf8) {
            slot.key = utf8.toByteArray();
            slot.text = QString::fromUtf8(utf8);
        }
        return slot.text;
    }

    // A number's text, checked against the JSON grammar.
    QByteArrayView numberText()
    {
        skipSpace();
        const char *start = m_at;
        if (m_at < m_end && *m_at == '-')
            ++m_at;
        const char *digits = m_at;
        while (m_at < m_end
            && ((*m_at >= '0' && *m_at <= '9') || *m_at == '.' || *m_at == 'e' || *m_at == 'E'
                || ((*m_at == '+' || *m_at == '-') && (m_at[-1] == 'e' || m_at[-1] == 'E'))))
            ++m_at;
        if (m_at == digits)
            fail(QStringLiteral("expected a number"));
        return QByteArrayView(start, m_at - start);
    }

    void skipValue()
    {
        switch (peek()) {
        case '{': object([this](const Text &) { skipValue(); }); break;
        case '[': array([this] { skipValue(); }); break;
        case '"': rawString(); break;
        case 't': literal("true"); break;
        case 'f': literal("false"); break;
        case 'n': literal("null"); break;
        default: numberText(); break;
        }
    }
    void literal(const char *word)
    {
        const qsizetype size = qstrlen(word);
        if (m_end - m_at < size || qstrncmp(m_at, word, size) != 0)
            fail(QStringLiteral("unexpected text"));
        m_at += size;
    }

    QVariantMap fields()
    {
        QVariantMap map;
        if (peek() == 'n') {
            literal("null");
            return map;
        }
        // Names usually come in order: the end is the right place to insert.
        object([&](const Text &key) {
            QString name = sharedString(key.view);
            QVariant field = value();
            map.insert(map.constEnd(), std::move(name), std::move(field));
        });
        return map;
    }

    QVariant value()
    {
        QVariant result;
        int kinds = 0;
        object([&](const Text &kind) {
            if (++kinds > 1)
                fail(QStringLiteral("a value has more than one kind"));
            result = valueOfKind(kind);
        });
        if (kinds == 0)
            fail(QStringLiteral("a value has no kind"));
        return result;
    }

    FirestoreValueCodec::Document document()
    {
        FirestoreValueCodec::Document document;
        QString name;
        object([&](const Text &key) {
            if (key == "name")
                name = string();
            else if (key == "fields")
                document.fields = fields();
            else if (key == "updateTime")
                document.updateTime = string();
            else
                skipValue();
        });
        const auto path = m_codec.pathOf(name);
        if (!path)
            fail(QStringLiteral("document name \"%1\" is not of this database").arg(name));
        document.path = *path;
        return document;
    }

private:
    void enter()
    {
        if (++m_depth > FirestoreAnswerReader::MaxDepth)
            fail(QStringLiteral("nesting too deep"));
    }
    void leave() { --m_depth; }

    void appendCodePoint(QByteArray &text)
    {
        char32_t code = hex4();
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (m_end - m_at < 6 || m_at[0] != '\\' || m_at[1] != 'u')
                fail(QStringLiteral("lone surrogate in a string"));
            m_at += 2;
            const char32_t low = hex4();
            if (low < 0xDC00 || low > 0xDFFF)
                fail(QStringLiteral("lone surrogate in a string"));
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            fail(QStringLiteral("lone surrogate in a string"));
        }
        text.append(QString::fromUcs4(&code, 1).toUtf8());
    }
    char32_t hex4()
    {
        if (m_end - m_at < 4)
            fail(QStringLiteral("short \\u escape"));
        unsigned value = 0;
        const auto [end, error] = std::from_chars(m_at, m_at + 4, value, 16);
        if (error != std::errc() || end != m_at + 4)
            fail(QStringLiteral("bad \\u escape"));
        m_at += 4;
        return char32_t(value);
    }

    qint64 integer()
    {
        const bool quoted = peek() == '"';
        const Text quotedText = quoted ? rawString() : Text {};
        const QByteArrayView text = quoted ? quotedText.view : numberText();
        qint64 number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (text.isEmpty() || error != std::errc() || end != text.data() + text.size())
            fail(QStringLiteral("integerValue is not a whole number"));
        return number;
    }
    double floating()
    {
        if (peek() == '"') {
            const Text text = rawString();
            if (text == "NaN")
                return std::numeric_limits<double>::quiet_NaN();
            if (text == "Infinity")
                return std::numeric_limits<double>::infinity();
            if (text == "-Infinity")
                return -std::numeric_limits<double>::infinity();
            fail(QStringLiteral("doubleValue is not a number"));
        }
        const QByteArrayView text = numberText();
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size())
            fail(QStringLiteral("doubleValue is not a number"));
        return number;
    }

    QVariant valueOfKind(const Text &kind)
    {
        if (kind == "stringValue")
            return sharedString(rawString().view);
        if (kind == "integerValue")
            return integer();
        if (kind == "doubleValue")
            return floating();
        if (kind == "booleanValue") {
            if (peek() == 't') {
                literal("true");
                return true;
            }
            literal("false");
            return false;
        }
        if (kind == "timestampValue") {
            const Text text = rawString();
            if (const auto timestamp = FirestoreValueCodec::parseTimestamp(text.view))
                return QVariant::fromValue(*timestamp);
            fail(QStringLiteral("timestampValue \"%1\"").arg(QString::fromUtf8(text.view)));
        }
        if (kind == "nullValue") {
            skipValue();
            return QVariant::fromValue(nullptr);
        }
        if (kind == "mapValue") {
            QVariantMap map;
            object([&](const Text &key) {
                if (key == "fields")
                    map = fields();
                else
                    skipValue();
            });
            return map;
        }
        if (kind == "arrayValue") {
            QVariantList list;
            object([&](const Text &key) {
                if (key == "values")
                    array([&] { list.append(value()); });
                else
                    skipValue();
            });
            return list;
        }
        if (kind == "bytesValue") {
            auto bytes = QByteArray::fromBase64Encoding(
                rawString().view.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
            if (!bytes)
                fail(QStringLiteral("bytesValue is not base64"));
            return *bytes;
        }
        if (kind == "referenceValue") {
            const QString name = string();
            const auto path = m_codec.pathOf(name);
            if (!path)
                fail(QStringLiteral("referenceValue \"%1\" is not a document of this database").arg(name));
            return QVariant::fromValue(DocumentReference(m_codec.firestore(), *path));
        }
        if (kind == "geoPointValue") {
            GeoPoint point;
            object([&](const Text &key) {
                if (key == "latitude")
                    point.latitude = floating();
                else if (key == "longitude")
                    point.longitude = floating();
                else
                    skipValue();
            });
            return QVariant::fromValue(point);
        }
        fail(QStringLiteral("unknown value kind \"%1\"").arg(QString::fromUtf8(kind.view)));
    }

    static constexpr qsizetype MaxSharedLength = 24;
    static constexpr size_t SharedSlots = 512;
    struct Shared {
        QByteArray key;
        QString text;
    };

    const FirestoreValueCodec &m_codec;
    std::vector<Shared> m_shared = std::vector<Shared>(SharedSlots);
    const char *m_begin;
    const char *m_at;
    const char *m_end;
    int m_depth = 0;
};

} // namespace

QList<FirestoreValueCodec::Document> FirestoreAnswerReader::readQueryAnswer(
    const FirestoreValueCodec &codec, QByteArrayView json)
{
    Reader reader(codec, json);
    QList<FirestoreValueCodec::Document> documents;
    reader.array([&] {
        reader.object([&](const Text &key) {
            if (key == "document")
                documents.append(reader.document());
            else
                reader.skipValue();
        });
    });
    reader.expectEnd();
    return documents;
}

QVariantMap FirestoreAnswerReader::readFields(const FirestoreValueCodec &codec, QByteArrayView json)
{
    Reader reader(codec, json);
    QVariantMap fields = reader.fields();
    reader.expectEnd();
    return fields;
}

} // namespace tessaron
