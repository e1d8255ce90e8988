// Random damage to a sample input, for the random-input tests of the parsers:
// a few edits per call (a piece inserted, a run erased, a byte changed, the
// text cut short), drawn from the caller's generator with its fixed seed.
#pragma once
#include <random>
#include <string>
#include <vector>

namespace testing_support {

std::string damaged(std::string text, std::mt19937& random, const std::vector<std::string>& pieces);

}  // namespace testing_support
