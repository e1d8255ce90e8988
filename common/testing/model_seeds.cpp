// Reads VELM_MODEL_SEEDS for the random-model tests.
#include "model_seeds.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace testing_support {

namespace {

uint32_t wholeNumber(const std::string& text) {
  // Nine digits at most keep every accepted number inside uint32_t, so stoul neither throws nor
  // truncates; "", "-1" and "1e3" are refused.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9)
    throw std::invalid_argument("VELM_MODEL_SEEDS must be FIRST:COUNT, in whole numbers");
  return static_cast<uint32_t>(std::stoul(text));
}

}  // namespace

bool modelSeedsChosen() {
  const char* range = std::getenv("VELM_MODEL_SEEDS");
  return range && *range;
}

std::vector<uint32_t> modelSeeds(std::vector<uint32_t> fixed) {
  // An unset or empty variable keeps the test's own seeds.
  if (!modelSeedsChosen()) return fixed;
  const std::string text = std::getenv("VELM_MODEL_SEEDS");
  size_t colon = text.find(':');
  if (colon == std::string::npos) throw std::invalid_argument("VELM_MODEL_SEEDS must be FIRST:COUNT");
  uint32_t first = wholeNumber(text.substr(0, colon)), count = wholeNumber(text.substr(colon + 1));
  std::vector<uint32_t> seeds;
  // "100:3" gives 100, 101 and 102; "5:0" gives no seeds at all, not the fixed ones.
  for (uint32_t i = 0; i < count; ++i) seeds.push_back(first + i);
  return seeds;
}

}  // namespace testing_support
