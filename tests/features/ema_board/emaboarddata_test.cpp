/*
 * Covers the way from the server's JSON to the board's data, and the requests that fetch it. The
 * first half parses literal replies into rows and responses, then filters, counts and searches
 * them without a network. The second half runs the real repository against a scripted server and
 * looks at the targets it sent, the sentence a failure carries and whether it was logged. Most
 * tests are tables whose first field names the case in a failure message. A scan reports failure
 * by throwing, while the sector list turns failure into an empty list.
 */
#include "features/ema_board/emaboardmodels.h"
#include "features/ema_board/emaboardrepository.h"

#include "../scanner_kit/scantesting.h"
#include "logcapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::emaboard;

namespace {

// Text that does not parse, or is no object, gives an empty object and no error. A typo in a case
// therefore shows up as missing fields, not as a parse failure.
QJsonObject boardJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

TEST(EmaBoardRow, Signal_IsTheServersWordElseTheGapsClass)
{
    // The gap is (fast - slow) / slow * 100, and below 0.1 in size it means hold. So 10 against
    // 10.005 is about -0.05, a hold, and 9 against 10 is -10, a sell. A signal word from the
    // server changes the signal only: the case sent as "sell" keeps its gap of +2.
    struct Case {
        const char *what;
        const char *json;
        EmaSignal signal;
        double gap;
    } const cases[] = {
        {"a gap under a tenth of a percent is a hold", R"({"symbol":"a","fast":10.00,"slow":10.005})", EmaSignal::hold,
            (10.0 - 10.005) / 10.005 * 100},
        {"fast above slow is a buy", R"({"symbol":"a","fast":10.2,"slow":10.0})", EmaSignal::buy,
            (10.2 - 10.0) / 10.0 * 100},
        {"the server's word in any case wins", R"({"symbol":"a","fast":10.2,"slow":10.0,"signal":"sell"})",
            EmaSignal::sell, (10.2 - 10.0) / 10.0 * 100},
        {"an unknown word falls back to the gap", R"({"symbol":"a","fast":9,"slow":10,"signal":"wait"})",
            EmaSignal::sell, -10},
        {"no slow line: gap 0, a hold", R"({"symbol":"a","fast":10,"slow":0})", EmaSignal::hold, 0},
        // 10.01 against 10 is a gap of exactly 0.1 %, which binary reals put just below.
        {"a gap of exactly a tenth is not a hold", R"({"symbol":"a","fast":10.01,"slow":10})", EmaSignal::buy,
            (10.01 - 10) / 10 * 100},
        {"the reply's gap of exactly 0.1 is not a hold", R"({"symbol":"a","fast":9,"slow":10,"gapPct":-0.1})",
            EmaSignal::sell, -0.1},
        {"the reply's gap under 0.1 is a hold", R"({"symbol":"a","fast":9,"slow":10,"gapPct":"0.09"})", EmaSignal::hold,
            0.09},
    };
    // Signal and gap are checked together, since a row may take one from the reply and work out
    // the other.
    for (const Case &c : cases) {
        const EmaScannerRow row = EmaScannerRow::fromJson(boardJson(c.json));
        EXPECT_EQ(row.signal, c.signal) << c.what;
        EXPECT_DOUBLE_EQ(row.gapPct, c.gap) << c.what;
    }
}

TEST(EmaBoardRow, Fields_AreReadTolerantly)
{
    // The reply mixes numbers, quoted numbers, padded text, the word null and empty text, which
    // must not make the row fail. The symbol is trimmed and put in upper case, and the cross date
    // loses its time of day.
    const EmaScannerRow row = EmaScannerRow::fromJson(boardJson(R"({"symbol":" nabil ","companyName":"Nabil Bank",
        "sector":"Commercial Banks","close":"512.5","fast":" 500 ","slow":"null","dayChangePct":"",
        "signalPrice":null,"fromSignalPct":"2.5","stale":"yes","recentCrossDate":"2025-03-04T10:15:00"})"));
    EXPECT_EQ(row.symbol, u"NABIL");
    EXPECT_EQ(row.caption(), u"Nabil Bank");
    EXPECT_DOUBLE_EQ(row.close, 512.5);
    EXPECT_DOUBLE_EQ(row.fast, 500);
    // The plain numbers fall back to 0, while the optional ones below stay empty, so an unknown
    // day change can be told from a change of zero.
    EXPECT_DOUBLE_EQ(row.slow, 0) << "\"null\" reads as none";
    EXPECT_FALSE(row.dayChangePct) << "an empty text reads as none";
    EXPECT_FALSE(row.signalPrice);
    EXPECT_EQ(row.fromSignalPct, 2.5);
    EXPECT_FALSE(row.stale) << "yes is not a flag";
    EXPECT_EQ(row.recentCrossDate, QDate(2025, 3, 4));
    // Without a company name the caption falls back to the sector.
    EXPECT_EQ(EmaScannerRow::fromJson(boardJson(R"({"sector":"Hydro Power"})")).caption(), u"Hydro Power");

    // True, "1" and "true" in any case count as stale. The same dayChangePct of 1.5 is in every
    // case, so its absence from the row can only come from the flag.
    struct Stale {
        const char *json;
        bool stale;
    } const stales[] = {{R"({"stale":"TRUE","dayChangePct":1.5})", true}, {R"({"stale":"1","dayChangePct":1.5})", true},
        {R"({"stale":true,"dayChangePct":1.5})", true}, {R"({"stale":"yes","dayChangePct":1.5})", false},
        {R"({"dayChangePct":1.5})", false}};
    for (const Stale &s : stales) {
        const EmaScannerRow read = EmaScannerRow::fromJson(boardJson(s.json));
        EXPECT_EQ(read.stale, s.stale) << s.json;
        EXPECT_EQ(read.dayChangePct.has_value(), !s.stale) << s.json << ": a stale row has no day change";
    }
}

TEST(EmaBoardResponse, Reply_GivesRowsCountsPeriodsAndTheTradingDay)
{
    struct Case {
        const char *what;
        const char *json;
        std::optional<QDate> date;
        // Periods are whole numbers: the text "9" reads as 9 and 30.7 is cut to 30. Params win key
        // by key, so fast can come from there as 12 while slow still comes from the top level as
        // 30.
        qint64 fast, slow;
        // The order is buy, sell, hold. Counts sent by the server are taken as they are, with 0
        // for a missing one: buy "4" and hold 1 give {4, 0, 1}, although the only row is a sell.
        // Without them the rows are counted.
        EmaSignalCounts counts;
        QString indicator;
    } const cases[] = {
        {"a Saturday is floored to the Friday", R"({"date":"2026-12-19","fast":9,"slow":30})", QDate(2026, 12, 18), 9,
            30, {}, ""},
        {"a Friday stays", R"({"date":"2026-12-18"})", QDate(2026, 12, 18), 0, 0, {}, ""},
        {"a Sunday stays", R"({"date":"2026-12-20T00:00:00"})", QDate(2026, 12, 20), 0, 0, {}, ""},
        {"an unreadable day is none", R"({"date":"someday"})", std::nullopt, 0, 0, {}, ""},
        {"params win over the top level", R"({"params":{"fast":12,"indicator":"EMA"},"fast":9,"slow":30})",
            std::nullopt, 12, 30, {}, "ema"},
        {"params that are no object count as empty", R"({"params":[1],"fast":"9","slow":30.7,"indicator":"Sma"})",
            std::nullopt, 9, 30, {}, "sma"},
        {"the server's counts stay though the rows differ",
            R"({"counts":{"buy":"4","hold":1},"results":[{"symbol":"A","signal":"SELL"}]})", std::nullopt, 0, 0,
            {4, 0, 1}, ""},
        {"no counts: counted from the rows",
            R"({"results":[{"symbol":"A","signal":"SELL"},{"symbol":"B","signal":"buy"},{"symbol":"C","signal":"SELL"}]})",
            std::nullopt, 0, 0, {1, 2, 0}, ""},
    };
    for (const Case &c : cases) {
        const EmaScannerResponse response = EmaScannerResponse::fromJson(boardJson(c.json));
        EXPECT_EQ(response.date, c.date) << c.what;
        EXPECT_EQ(response.fast, c.fast) << c.what;
        EXPECT_EQ(response.slow, c.slow) << c.what;
        EXPECT_EQ(response.counts, c.counts) << c.what;
        EXPECT_EQ(response.indicator, c.indicator) << c.what;
    }
}

TEST(EmaBoardResponse, Rows_SkipNonObjectsAndEmptySymbols_AndFilterInReplyOrder)
{
    // Seven entries go in and four rows come out: the number, the string and the row with a blank
    // symbol are skipped. The reply sends no counts, so the totals checked below come from the
    // rows that were kept.
    const EmaScannerResponse response = EmaScannerResponse::fromJson(boardJson(R"({"results":[
        {"symbol":"B","signal":"BUY","sector":"Hydro Power"}, 5, "x", {"symbol":"  "},
        {"symbol":"S","signal":"SELL","sector":" "}, {"symbol":"A","signal":"BUY","sector":"Banks"},
        {"symbol":"H","signal":"HOLD","sector":"Hydro Power"}]})"));
    const auto symbols = [](const QList<EmaScannerRow> &rows) {
        QStringList list;
        for (const EmaScannerRow &row : rows)
            list << row.symbol;
        return list;
    };
    EXPECT_EQ(symbols(response.rowsFor(EmaSignalFilter::all)), (QStringList {"B", "S", "A", "H"}));
    EXPECT_EQ(symbols(response.rowsFor(EmaSignalFilter::buy)), (QStringList {"B", "A"}));
    EXPECT_EQ(symbols(response.rowsFor(EmaSignalFilter::sell)), (QStringList {"S"}));
    EXPECT_EQ(symbols(response.rowsFor(EmaSignalFilter::hold)), (QStringList {"H"}));
    // Sectors are distinct, sorted and not blank: Hydro Power occurs twice but is listed once, and
    // the " " entry is left out.
    EXPECT_EQ(response.sectorsFromRows(), (QStringList {"Banks", "Hydro Power"}));
    EXPECT_EQ(response.counts.forFilter(EmaSignalFilter::all), 4);
    EXPECT_EQ(response.counts.forFilter(EmaSignalFilter::buy), 2);
}

TEST(EmaBoardSearch, FindsTheQueryInTheSymbolOrCompanyName_InAnyCase)
{
    // The last row matches "nab" in the middle of its symbol, so the search is not limited to the
    // start of a word.
    const EmaScannerResponse response = EmaScannerResponse::fromJson(boardJson(R"({"results":[
        {"symbol":"NABIL","companyName":"Nabil Bank"}, {"symbol":"UPPER","companyName":"Upper Tamakoshi"},
        {"symbol":"SNB","companyName":"Sanima Bank"}, {"symbol":"XNAB","companyName":"Other"}]})"));
    struct Case {
        const char *query;
        QStringList symbols;
    } const cases[] = {
        {"nab", {"NABIL", "XNAB"}},
        {"  bank ", {"NABIL", "SNB"}},
        {"tamak", {"UPPER"}},
        {"", {"NABIL", "UPPER", "SNB", "XNAB"}},
        {"zzz", {}},
    };
    // Matches keep the order of the reply. The query is trimmed first, so "  bank " finds names
    // that end in "Bank", and an empty query returns every row.
    for (const Case &c : cases) {
        QStringList found;
        for (const EmaScannerRow &row : emaSearch(response.rows, QString::fromUtf8(c.query)))
            found << row.symbol;
        EXPECT_EQ(found, c.symbols) << c.query;
    }
}

using BoardServer = test::ScanServer<EmaScannerRepository>;

TEST(EmaBoardRepository, Scan_SendsTheFixedSettingsThenSectorAndDay)
{
    BoardServer s;
    // An empty object is a valid reply that parses to an empty board, so only the requests matter
    // here.
    s.server.setFallback(test::ScriptedResponse::json(200, "{}"));
    test::waitFor(s.repository.scan(std::nullopt, std::nullopt));
    test::waitFor(s.repository.scan(QDate(2025, 3, 5), QStringLiteral("Hydro Power")));
    // A null sector string must send no sector parameter, the same as no sector at all.
    test::waitFor(s.repository.scan(QDate(2025, 3, 5), QString()));
    // Whole targets are compared, so the order of the parameters counts too: the fixed settings,
    // then the sector, then the day.
    EXPECT_EQ(s.targets(),
        (QStringList {"/api/ema/scan?indicator=ema&fast=9&slow=30&timeframe=1D",
            "/api/ema/scan?indicator=ema&fast=9&slow=30&timeframe=1D&sector=Hydro%20Power&date=2025-03-05",
            "/api/ema/scan?indicator=ema&fast=9&slow=30&timeframe=1D&date=2025-03-05"}));
}

TEST(EmaBoardRepository, Failures_BecomeTheBoardsSentence)
{
    // A reason can come from error, from message or from a body that is just a string. It is
    // trimmed and, if it is a known code, replaced by its sentence; an unknown code is passed on
    // as it is. Blank text gives the general sentence with the status. Of the cases here only 401
    // and the 5xx replies are logged.
    struct Case {
        const char *what;
        int status;
        QByteArray body;
        QString sentence; // empty: the shared transport sentence
        bool logged;
    } const cases[] = {
        {"a body that is no object", 200, "[1]", "EMA Scanner returned an unexpected response.", false},
        {"a machine code", 400, R"({"error":"missing_params"})", "Scan parameters were missing.", false},
        {"a padded code in message", 422, R"({"message":" invalid_timeframe "})", "This timeframe is not supported.",
            false},
        {"a text body", 404, R"("missing_symbol")", "Stock symbol is missing.", false},
        {"an unknown code as sent", 400, R"({"error":"invalid_date"})", "invalid_date", false},
        {"no usable text", 404, R"({"message":"   "})", "EMA Scanner could not load right now (404).", false},
        {"a server error's message", 503, R"({"message":"missing_params"})", "Scan parameters were missing.", true},
        {"a server error without one", 500, "{}", "", true},
        {"unauthorised", 401, "{}", "", true},
    };
    for (const Case &c : cases) {
        // A new server and log capture for each case keep one case's log lines out of the next
        // one's count.
        BoardServer s;
        test::LogCapture log;
        s.server.setFallback(test::ScriptedResponse::json(c.status, c.body));
        // This text survives only if the scan does not throw, which then fails either check below.
        QString sentence = QStringLiteral("(no failure)");
        try {
            test::waitFor(s.repository.scan(std::nullopt, std::nullopt));
        } catch (const EmaScannerException &e) {
            sentence = e.message();
        }
        // For the shared transport sentences the exact wording is left open. There only has to be
        // one.
        if (c.sentence.isEmpty())
            EXPECT_FALSE(sentence.isEmpty() || sentence == u"(no failure)") << c.what << ": " << sentence.toStdString();
        else
            EXPECT_EQ(sentence, c.sentence) << c.what;
        EXPECT_EQ(log.count(QStringLiteral("EmaScanner: /api/ema/scan failed")), c.logged ? 1 : 0) << c.what;
    }
}

TEST(EmaBoardRepository, Sectors_AreTheListsNonBlankEntries_OrNoneOnAnyFailure)
{
    struct Case {
        const char *what;
        int status;
        QByteArray body;
        // Entries are not trimmed, only blank ones are dropped, so " Banks" keeps its space, and
        // the number 5 becomes the text "5". The 404 case carries a usable list to show that the
        // status decides before the body is read.
        QStringList sectors;
    } const cases[] = {
        {"names as sent, blanks dropped", 200, R"({"sectors":["Hydro Power"," ",""," Banks",5]})",
            {"Hydro Power", " Banks", "5"}},
        {"no list", 200, R"({"sectors":"Hydro"})", {}},
        {"no object", 200, "[]", {}},
        {"a refused request", 404, R"({"sectors":["Hydro"]})", {}},
        {"a server error", 503, "{}", {}},
    };
    for (const Case &c : cases) {
        BoardServer s;
        s.server.setFallback(test::ScriptedResponse::json(c.status, c.body));
        // No try block is needed: a throw from fetchSectors would itself fail the test.
        EXPECT_EQ(test::waitFor(s.repository.fetchSectors()), c.sectors) << c.what;
        // Exactly one request per call, so a failure is not tried again.
        EXPECT_EQ(s.targets(), QStringList {"/api/ema/list"}) << c.what;
    }
}

} // namespace
