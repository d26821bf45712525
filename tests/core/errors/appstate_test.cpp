#include "core/errors/appstate.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

struct Quote {
    QString symbol;
    double ltp = 0;
    bool operator==(const Quote &) const = default;
    static QString typeName() { return QStringLiteral("StockModel"); }
    QString toString() const { return QStringLiteral("StockModel(") + symbol + QLatin1Char(')'); }
};

using IntsState = AppState<QList<int>>;
const ApiError kError {"LOAD_FAILED", "Something went wrong. Please try again later.", std::nullopt, std::nullopt};

} // namespace

TEST(AppStateTest, Equality_SameCaseAndDeepEqualData)
{
    EXPECT_EQ(IntsState::initial(), IntsState::initial());
    EXPECT_EQ(IntsState::loading(), IntsState::loading());
    EXPECT_EQ(IntsState::success({1, 2}), IntsState::success({1, 2}));
    EXPECT_NE(IntsState::success({1, 2}), IntsState::success({2, 1}));
    EXPECT_NE(IntsState::initial(), IntsState::loading());
    EXPECT_NE(IntsState::success({}), IntsState::initial());
    EXPECT_EQ(IntsState::error(kError), IntsState::error(kError));
    EXPECT_NE(IntsState::error(kError), IntsState::error(ApiError {"OTHER", kError.message, {}, {}}));
    EXPECT_EQ(IntsState(), IntsState::initial());

    using MapState = AppState<QList<QJsonObject>>;
    EXPECT_EQ(MapState::success({QJsonObject {{"a", 1}}}), MapState::success({QJsonObject {{"a", 1}}}));
    EXPECT_NE(MapState::success({QJsonObject {{"a", 1}}}), MapState::success({QJsonObject {{"a", 2}}}));
}

TEST(AppStateTest, Hash_AgreesWithEquality)
{
    EXPECT_EQ(qHash(IntsState::success({1, 2})), qHash(IntsState::success({1, 2})));
    EXPECT_EQ(qHash(IntsState::error(kError)), qHash(IntsState::error(kError)));
    QSet<IntsState> set {IntsState::loading(), IntsState::loading(), IntsState::success({1}), IntsState::success({1})};
    EXPECT_EQ(set.size(), 2);
}

TEST(AppStateTest, Getters_OnlySuccessHasDataAndOnlyLoadingIsLoading)
{
    const IntsState states[]
        = {IntsState::initial(), IntsState::loading(), IntsState::success({7}), IntsState::error(kError)};
    const bool success[] = {false, false, true, false};
    const bool loading[] = {false, true, false, false};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(states[i].isSuccess(), success[i]) << i;
        EXPECT_EQ(states[i].isLoading(), loading[i]) << i;
        EXPECT_EQ(states[i].data().has_value(), success[i]) << i;
    }
    EXPECT_EQ(IntsState::success({7}).data(), QList<int> {7});
}

TEST(AppStateTest, When_CallsTheCurrentCaseWithItsValue)
{
    const auto describe = [](const IntsState &s) {
        return s.when([] { return QStringLiteral("initial"); }, [] { return QStringLiteral("loading"); },
            [](const QList<int> &data) { return QStringLiteral("success ") + QString::number(data.size()); },
            [](const ApiError &e) { return QStringLiteral("error ") + e.code; });
    };
    EXPECT_EQ(describe(IntsState::initial()), "initial");
    EXPECT_EQ(describe(IntsState::loading()), "loading");
    EXPECT_EQ(describe(IntsState::success({1, 2, 3})), "success 3");
    EXPECT_EQ(describe(IntsState::error(kError)), "error LOAD_FAILED");
}

TEST(AppStateTest, MaybeWhenAndWhenOrNull_FallBackForMissingCallbacks)
{
    const IntsState::Cases<int> onlySuccess {.success = [](const QList<int> &d) { return int(d.size()); }};
    const auto orElse = [] { return -1; };
    EXPECT_EQ(IntsState::success({4, 5}).maybeWhen<int>(onlySuccess, orElse), 2);
    EXPECT_EQ(IntsState::loading().maybeWhen<int>(onlySuccess, orElse), -1);
    EXPECT_EQ(IntsState::error(kError).maybeWhen<int>(onlySuccess, orElse), -1);

    EXPECT_EQ(IntsState::success({4, 5}).whenOrNull<int>(onlySuccess), 2);
    EXPECT_EQ(IntsState::initial().whenOrNull<int>(onlySuccess), std::nullopt);
    const IntsState::Cases<QString> onlyError {.error = [](const ApiError &e) { return e.message; }};
    EXPECT_EQ(IntsState::error(kError).whenOrNull<QString>(onlyError), kError.message);

    int calls = 0;
    IntsState::loading().whenOrNull<void>({.loading = [&] { ++calls; }});
    IntsState::initial().whenOrNull<void>({.loading = [&] { ++calls; }});
    EXPECT_EQ(calls, 1);
}

TEST(AppStateTest, TextForm_NamesTheTypeArgument)
{
    EXPECT_EQ(IntsState::loading().toString(), "AppState<List<int>>.loading()");
    EXPECT_EQ(IntsState::initial().toString(), "AppState<List<int>>.initial()");
    EXPECT_EQ(IntsState::success({1, 2}).toString(), "AppState<List<int>>.success(data: [1, 2])");
    EXPECT_EQ(AppState<QList<Quote>>::success({{"NABIL", 512.5}}).toString(),
        "AppState<List<StockModel>>.success(data: [StockModel(NABIL)])");
    EXPECT_EQ(AppState<double>::success(2).toString(), "AppState<double>.success(data: 2.0)");
    EXPECT_EQ(AppState<QString>::error(kError).toString(),
        "AppState<String>.error(message: ApiError(code: LOAD_FAILED, message: Something went wrong. Please try again "
        "later., statusCode: null, details: null))");
}
