#include "platform/gui/SmileyImages.h"

#include <array>

namespace SmileyImages {
namespace {

// Icon resource number and picture file of every image index, with what the picture shows.
constexpr std::array kRows = {
    ImageRow{937, 0},  // 0: none, fully transparent
    ImageRow{930, 1},  // 1: a letter
    ImageRow{931, 2},  // 2: an arrow to the right
    ImageRow{932, 3},  // 3: a glowing bulb
    ImageRow{933, 4},  // 4: attention
    ImageRow{934, 5},  // 5: a question mark
    ImageRow{935, 6},  // 6: the sun
    ImageRow{936, 7},  // 7: a smiling face
    ImageRow{938, 8},  // 8: a very angry face
    ImageRow{939, 9},  // 9: a sad face
    ImageRow{940, 10}, // 10: a laughing face
    ImageRow{941, 11}, // 11: a tired face
    ImageRow{942, 12}, // 12: a winking face
    ImageRow{943, 13}, // 13: a hand, thumb down
    ImageRow{944, 14}, // 14: a hand, thumb up
    ImageRow{947, 15}, // 15: a face with its tongue out
    ImageRow{948, 16}, // 16: a thinking face
    ImageRow{949, 17}, // 17: a frightened face
    ImageRow{950, 18}, // 18: a puzzled face
};

} // namespace

const ImageTable table{kRows, "smileys", "smiley"};

} // namespace SmileyImages
