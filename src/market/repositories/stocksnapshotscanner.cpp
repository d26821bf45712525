#include "market/repositories/stocksnapshotscanner.h"

#include "market/models/replyrows.h"
#include "market/repositories/backendstockrow.h"
#include "market/repositories/scannedstockrow.h"
#include "market/repositories/snapshotdecodeerror.h"
#include "market/utils/jsontextpool.h"
#include "market/utils/ondemandjson.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace tessaron {

namespace {

using namespace backendstock;
using namespace ondemandjson;

// Depths of the values read here: the snapshot, its list, a row.
constexpr int SnapshotDepth = 1;
constexpr int ListDepth = 2;
constexpr int RowDepth = 3;

// One row's values, kept from row to row: only the values a row set are
// marked absent after it (a value is read by its kind, and reading one sets
// its kind, so the rest of a slot may stay as it was).
class RowReader {
public:
    explicit RowReader(JsonTextPool &texts) { m_values.texts = &texts; }

    // Reads a row and, when it names its stock, builds it into a model that
    // holds only defaults, added to `stocks`, finding its texts first where
    // `hints` says. Whether it added one.
    bool row(od::value &value, QList<StockModel> &stocks, std::uint32_t *hints)
    {
        m_values.hints = hints;
        od::object object = value.get_object();
        size_t at = 0;
        // The keys this row set, kept apart from the values so that writing
        // a value does not make it be read anew.
        quint64 set = 0;
        fields(object, [&](od::field &field) {
            const Key key = keyAt(at++, field);
            od::value &member = field.value();
            if (key == KeyCount) {
                skip(member, RowDepth);
                return;
            }
            JsonScalar &slot = m_values.values[key];
            if (set & bit(key))
                slot = JsonScalar {}; // a repeated key: the last counts
            set |= bit(key);
            read(member, slot, RowDepth);
        });
        // A row without a symbol is no stock: dropped before a model is
        // built, so that a list of empty rows costs no memory.
        const bool named = m_values.namesStock();
        if (named) {
            // Built in place: a model is a large value to move.
            buildInto(stocks.emplaceBack(), m_values);
        }
        for (; set != 0; set &= set - 1)
            m_values.values[std::countr_zero(set)].kind = JsonScalar::Absent;
        return named;
    }

private:
    static quint64 bit(Key key) { return quint64(1) << key; }

    Key keyAt(size_t at, od::field &field)
    {
        return m_order.at(
            at, field, [](std::string_view text) { return backendstock::keyOf(text); },
            [](Key key) { return nameOf(key); });
    }

    KeyOrder<Key, KeyCount> m_order;
    ScannedRow m_values;
};
static_assert(KeyCount <= 64, "a row's keys fit one mask");

using RowHints = std::array<std::uint32_t, KeyCount>;

// The texts of the snapshots read so far, and where each row found its
// texts: the rows come in the same order from snapshot to snapshot.
KeptTexts<std::vector<RowHints>> &keptSnapshotTexts()
{
    static KeptTexts<std::vector<RowHints>> texts;
    return texts;
}

QList<StockModel> rows(od::value &value, qsizetype replySize)
{
    QList<StockModel> stocks;
    // A row takes a few hundred bytes of the reply: growing the list row by
    // row would move every model several times.
    stocks.reserve(std::min(replySize / 256, maxReplyRows()));
    KeptTexts<std::vector<RowHints>>::Use kept(keptSnapshotTexts());
    std::vector<RowHints> &hints = kept.extra();
    RowReader reader(kept.pool());
    od::array array = value.get_array();
    size_t row = 0;
    qsizetype count = 0;
    elements(array, [&](od::value &element) {
        if (++count > maxReplyRows())
            throw TooManyRowsError(QStringLiteral("stocks"));
        if (element.type() == od::json_type::object) {
            if (row == hints.size())
                hints.emplace_back().fill(0);
            // Text that is not JSON throws, and the list goes with it.
            if (reader.row(element, stocks, hints[row].data()))
                ++row;
        } else
            skip(element, ListDepth);
    });
    return stocks;
}

template <typename Text> std::optional<QList<StockModel>> scanText(Text text, qsizetype size)
{
    std::optional<QList<StockModel>> stocks;
    try {
        readReply(text, [&](Document &reply) {
            od::document &document = reply.root();
            switch (document.type()) {
            case od::json_type::object: {
                od::object object = document.get_object();
                members(object, [&](std::string_view key, od::value &value) {
                    if (key != "stocks") {
                        skip(value, SnapshotDepth);
                    } else if (value.type() == od::json_type::array) {
                        stocks = rows(value, size);
                    } else {
                        skip(value, SnapshotDepth);
                        stocks.reset();
                    }
                });
                return;
            }
            case od::json_type::array: skipRoot(reply); return;
            default: refuse("expected an object or a list");
            }
        });
    } catch (const JsonScanError &error) {
        throw SnapshotDecodeError(QStringLiteral("live snapshot is not JSON: ") + error.reason());
    }
    return stocks;
}

} // namespace

std::optional<QList<StockModel>> StockSnapshotScanner::scan(QByteArrayView utf8)
{
    return scanText(utf8, utf8.size());
}

std::optional<QList<StockModel>> StockSnapshotScanner::scan(QStringView text)
{
    return scanText(text, text.size());
}

} // namespace tessaron
