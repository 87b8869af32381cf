#include "ads/AdsManagerMax.h"

namespace stylora {

std::string AdsManagerMax::type_inter;
std::string AdsManagerMax::type_reward;

}  // namespace stylora
