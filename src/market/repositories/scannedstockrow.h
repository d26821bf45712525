#pragma once

#include "market/repositories/backendstockrow.h"
#include "market/utils/jsonscalar.h"
#include "market/utils/jsontextpool.h"

#include <QJsonValue>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The row values of the live snapshot reader.

namespace tessaron::backendstock {

// A scanned row's values by key; the conversions are those of the tolerant
// readers on the equivalent JSON value.
class ScannedRow {
public:
    std::array<JsonScalar, KeyCount> values {};
    // Where the texts of a snapshot are shared (sectors, statuses and the
    // like repeat on every row); none: each text is its own.
    JsonTextPool *texts = nullptr;
    // With texts: where each key's text was found last time (see
    // JsonTextPool::plain), or none.
    std::uint32_t *hints = nullptr;

    bool has(Key key) const { return values[key].isPresent(); }
    // Whether the row gives its stock a symbol that is not blank, as the
    // model would read it.
    bool namesStock() const
    {
        const JsonScalar *v = first({Symbol});
        if (!v || v->kind != JsonScalar::String || endsUntrimmed(v->text))
            return v != nullptr;
        return !v->string().trimmed().isEmpty();
    }
    // Inline: a row reads half a dozen texts, nearly all shared ones that
    // need no trimming.
    [[gnu::always_inline]] QString text(Keys keys) const { return textOf(first(keys)); }
    // The text in capitals.
    QString upperText(Keys keys) const;
    double number(Keys keys) const { return optionalNumber(keys).value_or(0.0); }
    qint64 whole(Keys keys) const { return optionalWhole(keys).value_or(0); }
    // Inline: a row reads a dozen numbers, nearly all plain ones.
    std::optional<double> optionalNumber(Keys keys) const
    {
        const JsonScalar *v = first(keys);
        if (!v)
            return std::nullopt;
        if (v->kind == JsonScalar::Real)
            return v->real;
        if (v->kind == JsonScalar::Int)
            return double(v->integer);
        return otherNumber(*v);
    }
    std::optional<qint64> optionalWhole(Keys keys) const
    {
        const JsonScalar *v = first(keys);
        if (!v)
            return std::nullopt;
        if (v->kind == JsonScalar::Int)
            return v->integer;
        return otherWhole(*v);
    }

private:
    const JsonScalar *first(Keys keys) const
    {
        for (Key key : keys) {
            if (has(key))
                return &values[key];
        }
        return nullptr;
    }
    // Whether the text starts and ends with a character that trimming keeps
    // (ASCII and not white space): most texts, and they need no trimming.
    static bool endsUntrimmed(std::string_view utf8)
    {
        const auto kept = [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x80 && byte != ' ' && (byte < '\t' || byte > '\r');
        };
        return !utf8.empty() && kept(utf8.front()) && kept(utf8.back());
    }
    // The text of the value `v` points to; empty for none.
    [[gnu::always_inline]] QString textOf(const JsonScalar *v) const
    {
        if (!v)
            return {};
        if (v->kind == JsonScalar::String && texts && hints && endsUntrimmed(v->text))
            return texts->plain(v->text, hints[v - values.data()]);
        return otherText(*v);
    }
    QString otherText(const JsonScalar &v) const;
    // The less common kinds, read from the value as the JSON document would hold it.
    static std::optional<double> otherNumber(const JsonScalar &v);
    static std::optional<qint64> otherWhole(const JsonScalar &v);
};

} // namespace tessaron::backendstock
