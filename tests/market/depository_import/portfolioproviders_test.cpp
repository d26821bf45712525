#include "market/portfolio/portfoliov3providers.h"
#include "market/portfolio_state/classicportfolioproviders.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

// The imports read the new screens' providers; a page may read the
// classic ones beside them, so no two of them may share a name.
TEST(PortfolioProviders, TheNewAndTheClassicSelectionAreTwoProviders)
{
    EXPECT_NE(selectedPortfolioV3IdProvider.name(), selectedPortfolioIdProvider.name());
    EXPECT_NE(static_cast<const void *>(&selectedPortfolioV3IdProvider),
        static_cast<const void *>(&selectedPortfolioIdProvider));
}

} // namespace
} // namespace tessaron
