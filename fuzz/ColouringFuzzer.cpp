// The colouring parsers on any text: the first byte picks the language and how the lines are held
// (one byte per character as read from a file, or UTF-16 once edited), the rest is coloured line by
// line with the state of each line carried into the next, as the editor does. Following the state
// alone (the lines above the window) must end where colouring the lines does, and every colour block
// must lie inside its line, in order.

#include "Editor/ColouringParser.h"
#include "Editor/LineText.h"
#include "FuzzInput.h"

namespace {

constexpr int FileTypes = 8;

void checkBlocks(const ColourBlocks& blocks, int length) {
    int previous = -1;
    for (const TEXTBLOCK& block : blocks) {
        FuzzInput::Require(block.m_nCharPos >= 0 && block.m_nCharPos <= length);
        FuzzInput::Require(block.m_nCharPos >= previous);
        FuzzInput::Require(block.m_nColorIndex >= ColourIndex::WhiteSpace &&
                           block.m_nColorIndex <= ColourIndex::Preprocessor);
        previous = block.m_nCharPos;
    }
}

std::uint32_t colour(const ColouringDialect& dialect, const LineText& line, std::uint32_t cookie) {
    ColourBlocks blocks;
    const std::uint32_t next = ParseColouredLine(dialect, line, cookie, &blocks);
    checkBlocks(blocks, line.Length());
    FuzzInput::Require(ParseColouredLine(dialect, line, cookie, nullptr) == next);
    // What a window shows of a long line: colouring stops early and stays inside the line.
    if (line.Length() > 2) {
        ColourBlocks shown;
        ParseColouredLine(dialect, line, cookie, &shown, line.Length() / 2);
        checkBlocks(shown, line.Length());
    }
    return next;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const ColouringDialect* dialect = DialectOfFileType(1 + data[0] % FileTypes);
    FuzzInput::Require(dialect != nullptr);
    const bool wide = (data[0] / FileTypes) % 2 == 1;
    const QByteArray text = FuzzInput::Bytes(data + 1, size - 1);

    std::uint32_t cookie = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0) {
            end = text.size();
        }
        const QByteArray bytes = text.mid(start, end - start);
        const LineText line = wide ? LineText(QString::fromUtf8(bytes))
                                   : LineText::Borrow(bytes.constData(), int(bytes.size()));
        cookie = colour(*dialect, line, cookie);
        start = end + 1;
    }
    return 0;
}
