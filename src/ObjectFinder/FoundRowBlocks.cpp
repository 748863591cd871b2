#include "ObjectFinder/FoundRowBlocks.h"

#include <utility>

namespace {

constexpr int BlockRows = 512;
// Rows that follow the last hand-over by this much go over at once.
constexpr std::chrono::milliseconds Pause(5);

} // namespace

FoundRowBlocks::FoundRowBlocks(int columns, HandOverBlock handOver)
    : m_columns(columns), m_handOver(std::move(handOver)), m_block(columns),
      m_handedOver(std::chrono::steady_clock::now() - Pause) {
    m_block.Reserve(BlockRows, 0);
}

bool FoundRowBlocks::Add(const QStringList& row) {
    m_block.Append(row);
    if (m_block.Rows() < BlockRows && std::chrono::steady_clock::now() - m_handedOver < Pause) {
        return true;
    }
    return HandOver();
}

bool FoundRowBlocks::HandOver() {
    if (m_block.Rows() == 0) {
        return true;
    }
    // A full block's next one is about as large: it fills without growing. A block that went
    // over early keeps no room it does not use, or a slow server's rows take a block's room each.
    TextRowBlock next(m_columns);
    next.Reserve(BlockRows, m_block.Rows() == BlockRows ? m_block.Characters() : 0);
    m_block.Squeeze();
    const bool going = m_handOver(TreeFamilyChild::OfRows(std::exchange(m_block, std::move(next))));
    m_handedOver = std::chrono::steady_clock::now();
    return going;
}
