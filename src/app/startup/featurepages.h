#pragma once

namespace tessaron {

class PageRegistry;

// Adds the page of every feature the executable takes, under its name and at
// its address in the feature's QML module. Written by the build for each
// executable (tessaron_register_features in cmake/Features.cmake).
void registerFeaturePages(PageRegistry &pages);

} // namespace tessaron
