#pragma once

#include "Editor/CCrystalEditView.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Editor/ColouringParser.h"

#include <QApplication>

// An edit view that colours with one dialect (or nothing) and belongs to its own buffer, so
// that its margin shows the buffer's line numbers. It counts the lines it parses.
class DialectView : public CCrystalEditView {
public:
    explicit DialectView(CCrystalTextBuffer* buffer, const ColouringDialect* dialect = nullptr,
                         QWidget* parent = nullptr)
        : CCrystalEditView(parent), m_own(buffer), m_dialect(dialect) {
        AttachToBuffer(buffer);
    }

    CCrystalTextBuffer* LocateTextBuffer() override { return m_own; }

    // Shown at that size with the keyboard focus.
    void Present(QSize size) {
        resize(size);
        show();
        setFocus();
        QApplication::processEvents();
    }

    std::uint32_t ParseLine(std::uint32_t cookie, int line, ColourBlocks* blocks, int stopAt,
                            int colourFrom) override {
        ++parsedLines;
        const LineText* chars = GetLineChars(line);
        if (m_dialect == nullptr || chars == nullptr) {
            return 0;
        }
        return ParseColouredLine(*m_dialect, *chars, cookie, blocks, stopAt, colourFrom);
    }

    const void* ColouringKey() const override { return m_dialect; }

    int parsedLines = 0;

private:
    CCrystalTextBuffer* m_own;
    const ColouringDialect* m_dialect;
};
