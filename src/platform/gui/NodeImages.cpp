#include "platform/gui/NodeImages.h"

#include <array>

namespace NodeImages {
namespace {

// Icon resource number and picture file of every image index, with what the picture stands for.
constexpr std::array kRows = {
    ImageRow{146, 0},   // 0: Oracle schema list and schema
    ImageRow{142, 1},   // 1: Oracle procedure, and a type method without results
    ImageRow{141, 2},   // 2: Oracle function, and a type method with results
    ImageRow{143, 3},   // 3: Oracle package
    ImageRow{144, 4},   // 4: Oracle package body
    ImageRow{152, 5},   // 5: Oracle procedure that does not compile
    ImageRow{150, 6},   // 6: Oracle function that does not compile
    ImageRow{151, 7},   // 7: Oracle package that does not compile
    ImageRow{145, 8},   // 8: Oracle package body that does not compile
    ImageRow{153, 9},   // 9: Oracle table
    ImageRow{154, 10},  // 10: Oracle trigger
    ImageRow{155, 11},  // 11: Oracle index
    ImageRow{156, 12},  // 12: Oracle cluster
    ImageRow{157, 13},  // 13: Oracle view
    ImageRow{158, 14},  // 14: Oracle sequence
    ImageRow{159, 15},  // 15: Oracle synonym
    ImageRow{160, 16},  // 16: Oracle snapshot
    ImageRow{161, 17},  // 17: Oracle database link
    ImageRow{162, 18},  // 18: Oracle column and type attribute
    ImageRow{163, 19},  // 19: Oracle table constraints folder
    ImageRow{164, 20},  // 20: Oracle grants received
    ImageRow{165, 21},  // 21: Oracle "dependent on" folder
    ImageRow{166, 22},  // 22: Oracle "dependent objects" folder
    ImageRow{167, 23},  // 23: Oracle connection
    ImageRow{149, 24},  // 24: Oracle connection whose login failed
    ImageRow{168, 25},  // 25: Oracle library
    ImageRow{178, 26},  // 26: Oracle check constraint
    ImageRow{179, 27},  // 27: Oracle primary key
    ImageRow{182, 28},  // 28: Oracle foreign key
    ImageRow{181, 29},  // 29: Oracle unique key
    ImageRow{183, 30},  // 30: Oracle check constraint, disabled
    ImageRow{185, 31},  // 31: Oracle primary key, disabled
    ImageRow{186, 32},  // 32: Oracle foreign key, disabled
    ImageRow{187, 33},  // 33: Oracle unique key, disabled
    ImageRow{188, 34},  // 34: Oracle object type
    ImageRow{189, 35},  // 35: Oracle type body
    ImageRow{190, 36},  // 36: Oracle object table
    ImageRow{191, 37},  // 37: Oracle collection type
    ImageRow{192, 38},  // 38: Oracle Java class
    ImageRow{192, 38},  // 39: Oracle Java source
    ImageRow{192, 38},  // 40: Oracle Java resource
    ImageRow{197, 41},  // 41: Oracle directory
    ImageRow{198, 42},  // 42: project root
    ImageRow{224, 43},  // 43: folder
    ImageRow{225, 44},  // 44: placeholder child of a node whose children are not loaded
    ImageRow{226, 45},  // 45: Oracle view that does not compile
    ImageRow{227, 46},  // 46: Oracle constraint reference ("Ref:")
    ImageRow{228, 47},  // 47: MySQL connection
    ImageRow{229, 48},  // 48: Oracle trigger that does not compile
    ImageRow{230, 49},  // 49: Oracle grants made
    ImageRow{231, 50},  // 50: Oracle constraint referenced by ("Ref by:")
    ImageRow{232, 51},  // 51: Oracle type method argument
    ImageRow{233, 52},  // 52: Oracle type method return value
    ImageRow{243, 53},  // 53: Oracle snapshot logs
    ImageRow{244, 54},  // 54: MySQL connection whose login failed
    ImageRow{245, 55},  // 55: MySQL database
    ImageRow{251, 56},  // 56: file
    ImageRow{252, 57},  // 57: Oracle type methods folder
    ImageRow{253, 58},  // 58: Oracle object type that does not compile
    ImageRow{254, 59},  // 59: Oracle type body that does not compile
    ImageRow{255, 60},  // 60: Oracle collection type, table of
    ImageRow{256, 61},  // 61: Oracle collection type, varying array
    ImageRow{257, 62},  // 62: Oracle column of an object type
    ImageRow{261, 63},  // 63: Oracle Java object that does not compile
    ImageRow{276, 64},  // 64: Oracle tablespace, online
    ImageRow{282, 65},  // 65: Oracle data files
    ImageRow{283, 66},  // 66: Oracle rollback segments
    ImageRow{284, 67},  // 67: Oracle resource limits
    ImageRow{285, 68},  // 68: Oracle tablespace quotas
    ImageRow{286, 69},  // 69: Oracle session privileges
    ImageRow{287, 70},  // 70: Oracle free space
    ImageRow{288, 71},  // 71: Oracle profile
    ImageRow{289, 72},  // 72: clone overlay, drawn over the items of clone nodes
    ImageRow{290, 73},  // 73: Oracle user
    ImageRow{305, 74},  // 74: explained plan, the statement and any step of no picture of its own
    ImageRow{306, 75},  // 75: explained plan, nested loops
    ImageRow{307, 76},  // 76: explained plan, and-equal
    ImageRow{308, 77},  // 77: explained plan, full table access
    ImageRow{309, 11},  // 78: explained plan, index
    ImageRow{312, 79},  // 79: "none" entry of the picture lists
    ImageRow{318, 80},  // 80: Oracle cluster index
    ImageRow{319, 81},  // 81: Oracle index of another kind (bitmap, function based, domain)
    ImageRow{358, 82},  // 82: InterBase system table
    ImageRow{359, 83},  // 83: InterBase system index
    ImageRow{360, 84},  // 84: InterBase domain
    ImageRow{361, 85},  // 85: InterBase system domain
    ImageRow{362, 86},  // 86: InterBase system procedure
    ImageRow{363, 87},  // 87: InterBase system trigger
    ImageRow{364, 88},  // 88: InterBase system generator
    ImageRow{365, 89},  // 89: Oracle operator
    ImageRow{366, 90},  // 90: Oracle trigger, disabled
    ImageRow{418, 91},  // 91: InterBase connection
    ImageRow{419, 92},  // 92: MySQL table
    ImageRow{420, 93},  // 93: InterBase table
    ImageRow{421, 94},  // 94: MySQL user
    ImageRow{422, 95},  // 95: MySQL column and index column
    ImageRow{425, 96},  // 96: InterBase column and index column
    ImageRow{423, 97},  // 97: MySQL index
    ImageRow{424, 98},  // 98: InterBase index
    ImageRow{740, 99},  // 99: InterBase role
    ImageRow{752, 100}, // 100: Oracle trigger, disabled and not compiling
    ImageRow{753, 101}, // 101: spare
    ImageRow{755, 102}, // 102: Velocis connection
    ImageRow{324, 103}, // 103: Velocis database
    ImageRow{826, 104}, // 104: Oracle tablespace, offline
    ImageRow{827, 105}, // 105: InterBase view
    ImageRow{828, 106}, // 106: InterBase procedure
    ImageRow{829, 107}, // 107: InterBase trigger
    ImageRow{830, 108}, // 108: InterBase generator
    ImageRow{831, 101}, // 109: spare
    ImageRow{833, 110}, // 110: Velocis user
    ImageRow{834, 111}, // 111: Velocis table
    ImageRow{835, 112}, // 112: Velocis view
    ImageRow{836, 113}, // 113: Velocis procedure
    ImageRow{837, 114}, // 114: Velocis column
    ImageRow{839, 115}, // 115: Velocis index
    ImageRow{838, 116}, // 116: Velocis function
    ImageRow{840, 117}, // 117: Velocis filter
    ImageRow{855, 118}, // 118: InterBase "dependent objects" folder
    ImageRow{864, 119}, // 119: InterBase primary key folder
    ImageRow{858, 120}, // 120: InterBase constraints folder
    ImageRow{859, 121}, // 121: InterBase check constraint
    ImageRow{860, 122}, // 122: InterBase unique constraint
    ImageRow{861, 123}, // 123: InterBase foreign key constraint
    ImageRow{862, 124}, // 124: InterBase reference ("Ref:")
    ImageRow{863, 125}, // 125: InterBase referenced by ("Ref by:")
    ImageRow{856, 126}, // 126: InterBase primary key
    ImageRow{865, 127}, // 127: InterBase "dependent on" folder
    ImageRow{866, 128}, // 128: InterBase exception
    ImageRow{867, 129}, // 129: InterBase system exception
    ImageRow{868, 130}, // 130: image file
    ImageRow{869, 131}, // 131: audio file
    ImageRow{876, 132}, // 132: PostgreSQL connection
    ImageRow{881, 133}, // 133: PostgreSQL aggregate
    ImageRow{877, 134}, // 134: PostgreSQL database
    ImageRow{882, 135}, // 135: PostgreSQL function
    ImageRow{879, 136}, // 136: PostgreSQL group
    ImageRow{883, 137}, // 137: PostgreSQL language
    ImageRow{878,
             138}, // 138: PostgreSQL connection whose login failed, and a database that takes no connections
    ImageRow{884, 139}, // 139: PostgreSQL operator
    ImageRow{885, 140}, // 140: PostgreSQL sequence
    ImageRow{886, 141}, // 141: PostgreSQL table
    ImageRow{887, 142}, // 142: PostgreSQL type
    ImageRow{880, 143}, // 143: PostgreSQL user
    ImageRow{888, 144}, // 144: PostgreSQL view
    ImageRow{955, 145}, // 145: MS SQL Server connection
    ImageRow{957, 146}, // 146: InterBase connection whose login failed
    ImageRow{958, 147}, // 147: Velocis connection whose login failed
    ImageRow{959, 148}, // 148: MS SQL Server connection whose login failed
    ImageRow{960, 149}, // 149: PostgreSQL column
    ImageRow{961, 150}, // 150: PostgreSQL constraints folder
    ImageRow{962, 151}, // 151: PostgreSQL check constraint
    ImageRow{963, 152}, // 152: PostgreSQL trigger
    ImageRow{964, 153}, // 153: PostgreSQL index
    ImageRow{965, 154}, // 154: PostgreSQL rule
    ImageRow{972, 155}, // 155: MS SQL Server table
    ImageRow{973, 156}, // 156: MS SQL Server view
    ImageRow{974, 157}, // 157: MS SQL Server procedure
    ImageRow{976, 158}, // 158: MS SQL Server role
    ImageRow{977, 159}, // 159: MS SQL Server rule
    ImageRow{975, 160}, // 160: MS SQL Server user
    ImageRow{978, 161}, // 161: MS SQL Server column
    ImageRow{979, 162}, // 162: MS SQL Server database
};

} // namespace

constexpr ImageTable table(kRows, "nodes", "node");

} // namespace NodeImages
