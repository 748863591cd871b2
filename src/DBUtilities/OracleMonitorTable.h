#pragma once

#include <array>
#include <cstdint>

// The database monitor's fixed content: the statements the collector samples, in the order of
// their slots in its store, and the chart pages that draw them. The frame registers the
// statements from here and the pages build their charts from here, so the two never disagree.
namespace OracleMonitor {

inline constexpr int StatementCount = 42;
inline constexpr int PageCount = 10; // the single pages; the Overview shows all ten charts
inline constexpr int NoPartner = -1;

// A colour as red, green and blue.
struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// How a page's curves fill the area beneath them: left to the chart, filled transparently, or not.
enum class Fill { Unset, Beneath, None };

struct Statement {
    const char* text;
    // Difference and per second: the monitor always sets the two together.
    bool rate;
    int partner;
    int page;        // index into pages()
    int curveString; // the curve's name
    Rgb colour;
};

struct Page {
    int headerString;
    int yLabelString; // 0: an empty label
    Fill fill;
    // The line size of the curves on the page of its own; 0 leaves the chart's.
    int singlePageLineSize;
    int firstStatement;
    int curveCount;
};

const std::array<Statement, StatementCount>& statements();
const std::array<Page, PageCount>& pages();

// The pages in the order of the Overview's charts and of the frame's tabs after the Overview.
namespace PageIndex {
inline constexpr int LogicalIo = 0;
inline constexpr int Sessions = 1;
inline constexpr int SgaMemory = 2;
inline constexpr int IndexedQueries = 3;
inline constexpr int SharedPool = 4;
inline constexpr int PhysicalIo = 5;
inline constexpr int EventWaits = 6;
inline constexpr int HitRatio = 7;
inline constexpr int CallRates = 8;
inline constexpr int MissRates = 9;
} // namespace PageIndex

// Texts of the monitor that are not a curve's or a page's.
namespace MonitorStringId {
inline constexpr int NotAccessible = 5144;
inline constexpr int PageTitle = 5116; // "Oracle Databasemonitor:"
inline constexpr int TimeAxis = 5121;
inline constexpr int Overview = 5178;
inline constexpr int Group = 5114; // "Databasemonitor"
inline constexpr int IoPerSecond = 5213;
} // namespace MonitorStringId

} // namespace OracleMonitor
