#pragma once

#include "Tree/TextRowBlock.h"
#include "Tree/TreeFamilyRow.h"

#include <chrono>
#include <functional>

// Gathers a search's rows on the worker into blocks for the window: a block goes over when it is
// full, or with the first row that comes after a pause, so that a slow server's rows show as they
// come while a fast one's cost the window one insertion per block.
class FoundRowBlocks {
public:
    // Takes a block over; false when the search is to stop.
    using HandOverBlock = std::function<bool(TreeFamilyChild block)>;

    FoundRowBlocks(int columns, HandOverBlock handOver);

    // False when the search is to stop.
    bool Add(const QStringList& row);
    // Hands over the rows gathered so far; false when the search is to stop.
    bool HandOver();

private:
    int m_columns;
    HandOverBlock m_handOver;
    TextRowBlock m_block;
    std::chrono::steady_clock::time_point m_handedOver;
};
