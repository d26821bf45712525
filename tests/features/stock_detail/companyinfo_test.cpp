/*
 * Checks how a company's general block turns into labelled text rows, and when the block is shown
 * at all. JSON goes through generalOf into a StockDetailGeneral, which companyinfo::rows formats.
 * The model tests put that value behind a StockDetailDocument whose service holds its replies, so
 * the state before, between and after answers can be inspected. Replies are addressed by call
 * number, so each refresh must come before the answer meant for it.
 */
#include "features/stock_detail/companyinfo.h"

#include "heldcalls.h"
#include "market/models/stockdetail.h"
#include "market/repositories/stockdetailservice.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <memory>

using namespace tessaron;

namespace {

StockDetailGeneral generalOf(const char *json)
{
    // Text that fails to parse yields an empty object here, not an error, so a typo in a test's
    // JSON shows up as missing rows.
    return StockDetailGeneral::fromJson(QJsonDocument::fromJson(json).object());
}

// A detail service that replies only when the test says so. It ignores the symbol, so requests are
// told apart by their order alone.
class HeldGeneralDetails : public StockDetailService {
public:
    QCoro::Task<std::optional<StockDetail>> getDetail(QString) override { return calls.call(); }
    test::HeldCalls<std::optional<StockDetail>> calls;
};

} // namespace

TEST(CompanyInfoRows, CapitalInItsUnitUpToCrore_PricesInFull)
{
    // One value is fed to two fields: market capitalization takes the scaled form, face value the
    // full one. The scaled form keeps two decimals for lakh and crore but one for thousands, so
    // 1234.5 reads 1.2 K. 9999999 is 99.99999 lakh, which would round to 100.00 L and so moves up
    // to 1.00 Cr.
    const struct {
        double value;
        const char *large;
        const char *plain;
    } cases[] = {
        {1e12, "Rs 1,00,000.00 Cr", "Rs 10,00,00,00,00,000.00"},
        {13429600000, "Rs 1,342.96 Cr", "Rs 13,42,96,00,000.00"},
        {1e7, "Rs 1.00 Cr", "Rs 1,00,00,000.00"},
        {9999999, "Rs 1.00 Cr", "Rs 99,99,999.00"}, // rounded up to the next unit
        {1e5, "Rs 1.00 L", "Rs 1,00,000.00"},
        {1234.5, "Rs 1.2 K", "Rs 1,234.50"},
        {700, "Rs 700", "Rs 700.00"},
        {999.994, "Rs 999.99", "Rs 999.99"},
        {0, "Rs 0", "Rs 0.00"},
        {-2e7, "-Rs 2.00 Cr", "-Rs 2,00,00,000.00"},
    };
    for (const auto &c : cases) {
        StockDetailGeneral general;
        general.marketCapitalization = c.value;
        general.faceValue = c.value;
        const QList<CompanyInfoRow> rows = companyinfo::rows(general);
        // Just the two fields set above may give rows; the assertion also guards the indexing
        // below.
        ASSERT_EQ(rows.size(), 2) << c.value;
        EXPECT_EQ(rows[0].value, QLatin1String(c.large)) << c.value;
        EXPECT_EQ(rows[1].value, QLatin1String(c.plain)) << c.value;
    }
}

TEST(CompanyInfoRows, PresentFiguresInOrder_NeitherThePlainRangeNorTheAverages)
{
    // The plain 52-week figures differ from the adjusted ones (620 against 610.5), so a row built
    // from the wrong pair would show in the text.
    const QList<CompanyInfoRow> all = companyinfo::rows(generalOf(R"({
        "companyName": "Nabil Bank", "sector": "Banks", "marketCapitalization": 138500000000,
        "marketCapitalizationFloat": 60000000000, "paidUpCapital": 27050000000, "faceValue": 100,
        "fiftyTwoWeekHigh": 620, "fiftyTwoWeekLow": 450, "fiftyTwoWeekHighAdj": 610.5, "fiftyTwoWeekLowAdj": 440,
        "average120Days": 510, "average180Days": 505.5, "allTimeHigh": 2300, "allTimeLow": 120,
        "listingDate": "1986-01-01", "unlockingDate": "<b>2082-04-01</b>"})"));
    EXPECT_EQ(all,
        (QList<CompanyInfoRow> {{"Market Capitalization", "Rs 13,850.00 Cr"}, {"Market Cap (Float)", "Rs 6,000.00 Cr"},
            {"Paid-up Capital", "Rs 2,705.00 Cr"}, {"Face Value", "Rs 100.00"}, {"52W High (Adj)", "Rs 610.50"},
            {"52W Low (Adj)", "Rs 440.00"}, {"All Time High", "Rs 2,300.00"}, {"All Time Low", "Rs 120.00"},
            {"Listing Date", "1986-01-01"}, {"Unlocking Date", "<b>2082-04-01</b>"}}))
        << "dates are the server's text, unchanged";

    // Zero and absent must stay apart: allTimeLow 0 gives Rs 0.00, while a faceValue that is no
    // number gives no row.
    const QList<CompanyInfoRow> few = companyinfo::rows(generalOf(R"({"faceValue": "n/a", "allTimeLow": 0,
        "listingDate": "", "unlockingDate": "2082-04-01"})"));
    EXPECT_EQ(few, (QList<CompanyInfoRow> {{"All Time Low", "Rs 0.00"}, {"Unlocking Date", "2082-04-01"}}))
        << "an unreadable figure and an empty date are left out, a zero is shown";
}

TEST(CompanyInfoModel, ShownOnceTheDocumentHasAReferenceFigure)
{
    // The test keeps its own handle to the service so that it can answer after the document has
    // been given it. The document is declared before the model, so it outlives the model that was
    // handed its address.
    auto details = std::make_shared<HeldGeneralDetails>();
    StockDetailDocument document(QStringLiteral("NABIL"), details);
    CompanyInfoModel model;
    model.setDocument(&document);
    EXPECT_FALSE(model.shown()) << "not while loading";

    StockDetail bare;
    bare.general = generalOf(R"({"companyName": "Nabil Bank", "sector": "Banks"})");
    // Call 0 is the document's first load, which is pending without a refresh; the refreshes below
    // make calls 1 and 2.
    details->calls.answer(0, std::optional<StockDetail>(bare));
    EXPECT_FALSE(model.shown()) << "a name and a sector are no reference figures";

    document.refresh();
    StockDetail full;
    full.general = generalOf(R"({"faceValue": 100})");
    details->calls.answer(1, std::optional<StockDetail>(full));
    EXPECT_TRUE(model.shown());
    ASSERT_EQ(model.rows()->size(), 1);
    EXPECT_EQ(model.rows()->rows().front().value, QStringLiteral("Rs 100.00"));

    // The block is showing one row at this point, so the empty answer proves that old rows are
    // cleared and not merely never filled.
    document.refresh();
    details->calls.answer(2, std::optional<StockDetail>());
    EXPECT_FALSE(model.shown()) << "a refresh that finds no document hides the block";
    EXPECT_EQ(model.rows()->size(), 0);
}

// The information tab shows this block; these are the cases it once checked
// with rows of its own.
TEST(CompanyInfoModel, AnEmptyDateIsNoFigure_ADateOrAnAmountIs)
{
    const struct {
        const char *general;
        QList<CompanyInfoRow> rows; // empty: the block is hidden
    } cases[] = {
        {R"({"listingDate": ""})", {}},
        {R"({"unlockingDate": ""})", {}},
        {R"({"listingDate": "2010-05-01", "paidUpCapital": 1.2e10})",
            {{"Paid-up Capital", "Rs 1,200.00 Cr"}, {"Listing Date", "2010-05-01"}}},
        {R"({"unlockingDate": "2082-04-01"})", {{"Unlocking Date", "2082-04-01"}}},
    };
    // Each case gets a fresh service, document and model, so call 0 is its own first load and no
    // rows carry over.
    for (const auto &c : cases) {
        auto details = std::make_shared<HeldGeneralDetails>();
        StockDetailDocument document(QStringLiteral("NABIL"), details);
        CompanyInfoModel model;
        model.setDocument(&document);
        StockDetail detail;
        detail.general = generalOf(c.general);
        details->calls.answer(0, std::optional<StockDetail>(detail));
        // Visibility is checked against the expected rows, which ties the two together: no rows
        // means hidden, one or more means shown.
        EXPECT_EQ(model.shown(), !c.rows.isEmpty()) << c.general;
        EXPECT_EQ(model.rows()->rows(), c.rows) << c.general;
    }
}
