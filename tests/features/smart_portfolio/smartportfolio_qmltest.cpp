// The dashboard's QML tests: the canned classic store of the segmented page's
// tests, the lots written through it.
#include "../portfolio_v2/pv2fixture.h"
#include "qmltestoverrides.h"

namespace tessaron {
namespace {

const test::QmlTestOverride smartPortfolio(
    "features/smart_portfolio", [](ProviderContainer &container) { test::ViewsFixture::instance().attach(container); });

} // namespace
} // namespace tessaron
