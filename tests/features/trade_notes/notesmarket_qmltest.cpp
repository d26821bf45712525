#include "../../qml/livestockfakes.h"
#include "market/repositories/stockrepository.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "qmltestoverrides.h"

#include <utility>

namespace {

using namespace tessaron;

// A market's worth of stocks in no order, symbols of three to five letters
// from A to Z, names of the market's kinds (so that many hold an "s"), the
// hydropower SHIHP among them: without a query the stock picker lists it far
// below its first screen, its first letter alone matches many, and shorter
// symbols that begin as it does come before it.
class NotesMarket final : public test::FixedListMarket {
public:
    QCoro::Task<QList<StockModel>> fetchAllStocks() override
    {
        static const QStringList kinds {QStringLiteral(" Bank Limited"), QStringLiteral(" Hydropower Limited"),
            QStringLiteral(" Laghubitta Bittiya Sanstha Limited"), QStringLiteral(" Insurance Company Limited"),
            QStringLiteral(" Development Bank Limited"), QStringLiteral(" Finance Limited")};
        QList<StockModel> stocks;
        const auto add = [&stocks](const QString &symbol, const QString &name) {
            StockModel stock;
            stock.symbol = symbol;
            stock.companyName = name;
            stock.ltp = 100 + stocks.size();
            stock.changePercent = (stocks.size() % 9 - 4) * 0.5;
            stocks.append(stock);
        };
        for (int n = 0; n < 300; ++n) {
            if (n % 26 == u'S' - u'A')
                continue; // the S shares are below
            QString symbol = QString(QChar(u'A' + n % 26)) + QChar(u'A' + n / 26 % 26) + QChar(u'A' + (n * 7) % 26);
            for (int extra = 0; extra < n % 3; ++extra)
                symbol += QChar(u'A' + (n * (extra + 3)) % 26);
            const QString name = symbol.left(1) + symbol.mid(1).toLower() + kinds.at(n % kinds.size());
            add(symbol, name);
            if (n % 12 == 0)
                add(symbol + QStringLiteral("PO"), name + QStringLiteral(" Promoter Share"));
        }
        // The S shares: many whose symbols sort before the hydropower's, some
        // that begin as it does, and others that hold its first letters inside
        // their symbol or name.
        static const QList<std::pair<const char *, const char *>> named {{"SAGBL", "Sagar Bank Limited"},
            {"SAGGF", "Sagar Growth Fund"}, {"SAGHP", "Sagar Hydropower Limited"}, {"SAGIN", "Sagar Insurance Limited"},
            {"SALBL", "Salt Bank Limited"}, {"SALHP", "Salt Hydropower Limited"}, {"SALIC", "Salt Insurance Company"},
            {"SALIN", "Salt Investment Limited"}, {"SAMBL", "Samata Bank Limited"}, {"SAMFC", "Samata Finance Limited"},
            {"SAMHP", "Samata Hydropower Limited"}, {"SAMLI", "Samata Life Insurance Limited"},
            {"SANBL", "Sanima Bank Limited"}, {"SANHP", "Sanima Hydropower Limited"},
            {"SANIC", "Sanima Insurance Company"}, {"SARBL", "Sarathi Bank Limited"},
            {"SARHP", "Sarathi Hydropower Limited"}, {"SARLI", "Sarathi Life Insurance Limited"},
            {"SHIBL", "Shikhar Bank Limited"}, {"SHIFC", "Shikhar Finance Limited"},
            {"SHIHP", "Shiva Hydropower Limited"}, {"SHIIL", "Shikhar Insurance Limited"},
            {"SHILI", "Shikhar Life Insurance Limited"}, {"SHUHP", "Shubha Hydropower Limited"},
            {"SHULI", "Shubha Life Insurance Limited"}, {"SINHP", "Sindhu Hydropower Limited"},
            {"SUNBL", "Sunrise Bank Limited"}, {"SHIKHP", "Shikhar Khola Hydropower Limited"},
            {"SHIBLPO", "Shikhar Bank Limited Promoter Share"}, {"SAGBLPO", "Sagar Bank Limited Promoter Share"},
            {"SALBLPO", "Salt Bank Limited Promoter Share"}, {"SAMBLPO", "Samata Bank Limited Promoter Share"},
            {"SANBLPO", "Sanima Bank Limited Promoter Share"}, {"KOSLI", "Koshi Life Insurance Limited"},
            {"KOSHP", "Koshi Hydropower Limited"}, {"KASHP", "Kashi Hydropower Limited"},
            {"GANEHP", "Ganesh Hydropower Limited"}, {"PASHP", "Pashupati Hydropower Limited"},
            {"MUSHP", "Mushi Hydropower Limited"}};
        for (const auto &[symbol, name] : named)
            add(QString::fromLatin1(symbol), QString::fromLatin1(name));
        co_return stocks;
    }
};

const test::QmlTestOverride notesMarket("features/trade_notes", [](ProviderContainer &container) {
    container.overrideWithValue<StockRepository>(stockRepositoryProvider, std::make_shared<NotesMarket>());
});

} // namespace
