#pragma once

#include <string>
#include <vector>

namespace test
{
/** Stands in for the browser. The test runner calls it before the first test. */
void recordOpenedLinks();

/** The addresses that would have been opened since the last call. */
std::vector<std::string> takeOpenedLinks();
} // namespace test
