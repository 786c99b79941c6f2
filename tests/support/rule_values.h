// rule_values.h: the values of a rule that tests try — each it admits, or the ends of its
// range — and those just beside them that it refuses.
#pragma once

#include <cstdint>
#include <vector>

#include "settings/settings_keys.h"

namespace morva::testing {

// Every choice, or the ends of the range.
std::vector<int32_t> AdmittedValues(const RuleSetting& rule);

// One below the lowest and one above the highest admitted value, and every number between
// two choices that are not neighbours.
std::vector<int32_t> RefusedValues(const RuleSetting& rule);

}  // namespace morva::testing
