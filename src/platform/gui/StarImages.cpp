#include "platform/gui/StarImages.h"

#include <array>

namespace StarImages {
namespace {

constexpr std::array kRows = {
    ImageRow{945, 0}, // 0: an orange star, a rank earned
    ImageRow{946, 1}, // 1: a grey star, a rank still to earn
};

} // namespace

const ImageTable table{kRows, "stars", "star"};

} // namespace StarImages
