#include "features/scanner_kit/deskstockpicker.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

StockModel pickerStock(const QString &symbol, const QString &company = {}, const QString &security = {})
{
    StockModel stock;
    stock.symbol = symbol;
    stock.companyName = company;
    stock.securityName = security;
    return stock;
}

QStringList pickerSymbols(const QList<StockModel> &stocks)
{
    QStringList symbols;
    for (const StockModel &stock : stocks)
        symbols.append(stock.symbol);
    return symbols;
}

// In list order, not symbol order, as the live list comes.
const QList<StockModel> pickerList {
    pickerStock(QStringLiteral("NICA"), QStringLiteral("NIC Asia Bank")),
    pickerStock(QStringLiteral("NABILP"), {}, QStringLiteral("Nabil Bank Promoter")),
    pickerStock(QStringLiteral("SANIMA"), QStringLiteral("Sanima Bank")),
    pickerStock(QStringLiteral("NABIL"), QStringLiteral("Nabil Bank Limited")),
    pickerStock(QStringLiteral("ADBL"), QStringLiteral("Agricultural Development Bank")),
};

} // namespace

TEST(DeskStockPicker, Matches_PrefixesShortestFirstThenContainsInListOrder)
{
    struct Case {
        QString query;
        QStringList symbols;
    };
    const QList<Case> cases {
        {QString(), {"ADBL", "NABIL", "NABILP", "NICA", "SANIMA"}},
        {QStringLiteral("   "), {"ADBL", "NABIL", "NABILP", "NICA", "SANIMA"}}, // blanks are no query
        {QStringLiteral("nab"), {"NABIL", "NABILP"}},
        // Symbol prefixes first; then the stocks whose symbol or names hold it, as listed.
        {QStringLiteral("ni"), {"NICA", "SANIMA"}},
        {QStringLiteral("bank"), {"NICA", "NABILP", "SANIMA", "NABIL", "ADBL"}},
        {QStringLiteral(" Promoter "), {"NABILP"}},
        {QStringLiteral("zzz"), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pickerSymbols(deskStockPickerMatches(pickerList, c.query)), c.symbols) << c.query.toStdString();
}

TEST(DeskStockPicker, DisplayName_SecurityThenCompanyThenSymbol)
{
    EXPECT_EQ(deskStockDisplayName(pickerStock("A", " Co ", " Sec ")), "Sec");
    EXPECT_EQ(deskStockDisplayName(pickerStock("A", " Co ")), "Co");
    EXPECT_EQ(deskStockDisplayName(pickerStock("A")), "A");
    // Emptiness is judged before trimming.
    EXPECT_EQ(deskStockDisplayName(pickerStock("A", "Co", "  ")), "");
}

TEST(DeskStockPicker, Highlight_MovesWithinTheRows_AndFollowsTheQuery)
{
    DeskStockPickerModel model;
    model.move(1);
    EXPECT_EQ(model.highlight(), 0) << "no rows: nothing moves";
    EXPECT_FALSE(model.highlighted().isValid());
    EXPECT_TRUE(model.noStocks());

    model.setStocks(pickerList);
    EXPECT_FALSE(model.noStocks());
    model.move(-1);
    EXPECT_EQ(model.highlight(), 0) << "no wrap above the first";
    for (int i = 0; i < 7; ++i)
        model.move(1);
    EXPECT_EQ(model.highlight(), 4) << "nor below the last";
    EXPECT_EQ(model.highlighted().value<StockModel>().symbol, "SANIMA");

    // Fewer rows than the highlight: the last remaining one.
    model.setStocks(pickerList.mid(0, 2));
    EXPECT_EQ(model.highlight(), 1);
    model.setStocks(pickerList);
    model.move(2);
    model.setQuery(QStringLiteral("nab"));
    EXPECT_EQ(model.highlight(), 0) << "typing starts at the first row";
    EXPECT_EQ(model.highlighted().value<StockModel>().symbol, "NABIL");
}
