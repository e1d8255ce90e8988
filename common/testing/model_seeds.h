// The seeds a random-model test runs: its own fixed ones, or those that the
// environment variable VELM_MODEL_SEEDS names as FIRST:COUNT (see
// scripts/random-models.sh).
#pragma once
#include <cstdint>
#include <vector>

namespace testing_support {

// Throws std::invalid_argument when VELM_MODEL_SEEDS is not FIRST:COUNT.
std::vector<uint32_t> modelSeeds(std::vector<uint32_t> fixed);

// Whether VELM_MODEL_SEEDS chose the seeds.
bool modelSeedsChosen();

}  // namespace testing_support
