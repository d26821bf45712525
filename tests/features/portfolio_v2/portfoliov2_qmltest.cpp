// The segmented page's QML tests: a canned classic store (pv2fixture.h).
#include "pv2fixture.h"
#include "qmltestoverrides.h"

namespace tessaron {
namespace {

const test::QmlTestOverride portfolioV2({"features/portfolio_v2", "desktop/shell"},
    [](ProviderContainer &container) { test::ViewsFixture::instance().attach(container); });

} // namespace
} // namespace tessaron

#include "moc_pv2fixture.cpp"
