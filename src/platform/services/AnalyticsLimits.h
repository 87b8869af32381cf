#pragma once
#include <string>
#include <vector>

#include "platform/services/Analytics.h"

namespace stylora {

// The analytics service's published limits on names and values. Each
// returns what breaks them, one text per problem; empty when all is well.
namespace AnalyticsLimits {
std::vector<std::string> CheckEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
std::vector<std::string> CheckUserProperty(const std::string& name, const std::string& value);
}  // namespace AnalyticsLimits

}  // namespace stylora
