#include "platform/gui/MenuImages.h"

#include <array>

namespace MenuImages {
namespace {

// Icon resource number and picture file of every image index, with what the picture stands for.
constexpr std::array kRows = {
    ImageRow{417, 0},  // 0: blank, fully transparent
    ImageRow{437, 1},  // 1: disconnect database
    ImageRow{435, 2},  // 2: refresh current node
    ImageRow{443, 3},  // 3: session manager
    ImageRow{426, 4},  // 4: object finder
    ImageRow{428, 5},  // 5: browse data
    ImageRow{434, 6},  // 6: copy text of a tree element
    ImageRow{433, 7},  // 7: edit text of a tree element
    ImageRow{442, 8},  // 8: lock manager
    ImageRow{455, 9},  // 9: insert a new object
    ImageRow{456, 10}, // 10: alter object
    ImageRow{457, 11}, // 11: drop object
    ImageRow{436, 12}, // 12: execute object or statement
    ImageRow{440, 13}, // 13: source check
    ImageRow{447, 14}, // 14: copy
    ImageRow{445, 15}, // 15: hide output window
    ImageRow{446, 16}, // 16: cut
    ImageRow{448, 17}, // 17: paste
    ImageRow{739, 18}, // 18: close
    ImageRow{741, 19}, // 19: print
    ImageRow{431, 20}, // 20: save
    ImageRow{444, 21}, // 21: full screen
    ImageRow{742, 22}, // 22: close all
    ImageRow{743, 23}, // 23: destroy all
    ImageRow{744, 24}, // 24: save all
    ImageRow{745, 25}, // 25: new window
    ImageRow{746, 26}, // 26: cascade windows
    ImageRow{747, 27}, // 27: tile horizontally
    ImageRow{748, 28}, // 28: tile vertically
    ImageRow{749, 29}, // 29: next window
    ImageRow{749, 29}, // 30: previous window
    ImageRow{751, 31}, // 31: explain plan
    ImageRow{427, 32}, // 32: connection folder
    ImageRow{754, 33}, // 33: user management
    ImageRow{857, 34}, // 34: what's this
    ImageRow{870, 35}, // 35: play audio files
    ImageRow{871, 36}, // 36: stop audio files
    ImageRow{952, 37}, // 37: instance manager
    ImageRow{953, 38}, // 38: database monitor
    ImageRow{966, 39}, // 39: new Oracle connection
    ImageRow{967, 40}, // 40: new MySQL connection
    ImageRow{968, 41}, // 41: new InterBase connection
    ImageRow{969, 42}, // 42: new Velocis connection
    ImageRow{970, 43}, // 43: new PostgreSQL connection
    ImageRow{971, 44}, // 44: new MS SQL Server connection
    ImageRow{449, 45}, // 45: undo
    ImageRow{982, 46}, // 46: macro manager
};

} // namespace

constexpr ImageTable table(kRows, "menu", "menu");

} // namespace MenuImages
