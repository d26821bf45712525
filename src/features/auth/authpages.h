/*
 * Declares the function that adds this feature's page to the registry.
 */
#pragma once

namespace tessaron {

class ProviderContainer;

void registerAuthPages(ProviderContainer &container);

} // namespace tessaron
