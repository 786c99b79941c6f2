// rule_values.cpp: a rule's values to try, drawn from its own entry in the table.
#include "support/rule_values.h"

namespace morva::testing {

std::vector<int32_t> AdmittedValues(const RuleSetting& rule) {
    if (rule.Choices.empty()) return {rule.Low, rule.High};
    return {rule.Choices.begin(), rule.Choices.end()};
}

std::vector<int32_t> RefusedValues(const RuleSetting& rule) {
    const std::vector<int32_t> admitted = AdmittedValues(rule);
    std::vector<int32_t> refused = {admitted.front() - 1, admitted.back() + 1};
    if (rule.Choices.empty()) return refused;
    for (size_t i = 1; i < admitted.size(); ++i) {
        for (int32_t value = admitted[i - 1] + 1; value < admitted[i]; ++value) {
            refused.push_back(value);
        }
    }
    return refused;
}

}  // namespace morva::testing
