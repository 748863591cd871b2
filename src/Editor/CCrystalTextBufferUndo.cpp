/*
 * Keeps the undo history as one list of records, with m_undoPosition dividing those that can be
 * undone, below it, from those that can be redone. BeginUndoGroup opens a step, AddUndoRecord
 * stores changes while it is open, and FlushUndoGroup lets the view react before closing it. Undo
 * and Redo replay whole groups, bounded by BeginsGroup. UpdateModified then compares the position
 * with m_syncPosition, the position of the saved text.
 */
#include "Editor/CCrystalTextBuffer.h"
#include "platform/Strings.h"

#include <QtGlobal>
#include <array>

void SUndoRecord::SetText(const QString& text) {
    m_single = text.size() == 1;
    if (m_single) {
        m_char = text[0].unicode();
        m_text.clear();
    } else {
        m_text = text;
    }
}

QString SUndoRecord::GetText() const {
    return m_single ? QString(QChar(m_char)) : m_text;
}

// With merge, the next record carries no BeginsGroup and so joins the step before it; at position
// 0 there is none to join. Groups do not nest.
void CCrystalTextBuffer::BeginUndoGroup(bool merge) {
    Q_ASSERT(!m_undoGroup);
    m_undoGroup = true;
    m_undoBeginGroup = !merge || m_undoPosition == 0;
}

void CCrystalTextBuffer::FlushUndoGroup(TextBufferView* source) {
    Q_ASSERT(m_undoGroup);
    if (source != nullptr && m_undoPosition > 0) {
        // A change the hook makes (the automatic indent) forms a group of its own.
        m_undoBeginGroup = true;
        // The hook may add records and so move the vector's storage; this reference must not be
        // used after the call. m_undoGroup stays true until then, because AddUndoRecord asserts
        // it.
        const SUndoRecord& last = m_undoBuffer[m_undoPosition - 1];
        source->OnEditOperation(last.m_action, last.GetText());
    }
    m_undoGroup = false;
}

void CCrystalTextBuffer::AddUndoRecord(bool insert, QPoint start, QPoint end, const QString& text, int action,
                                       std::vector<int> lineLengths) {
    Q_ASSERT(m_undoGroup);
    m_undoBuffer.erase(m_undoBuffer.begin() + m_undoPosition, m_undoBuffer.end());
    if (m_syncPosition > m_undoPosition) {
        m_syncPosition = -1; // the saved text was among the dropped redo steps
    }
    // Drops the oldest group whole, so no step loses only its first records. With groups starting
    // at 0 and 3, next is 3: a sync position of 5 becomes 2, while 2 becomes -1, which no undo
    // position can equal.
    if (static_cast<int>(m_undoBuffer.size()) >= UndoLimit) {
        std::size_t next = 1;
        while (next < m_undoBuffer.size() && (m_undoBuffer[next].m_flags & SUndoRecord::BeginsGroup) == 0) {
            ++next;
        }
        m_undoBuffer.erase(m_undoBuffer.begin(), m_undoBuffer.begin() + static_cast<std::ptrdiff_t>(next));
        m_syncPosition =
            m_syncPosition >= static_cast<int>(next) ? m_syncPosition - static_cast<int>(next) : -1;
    }
    SUndoRecord record;
    record.m_flags = insert ? SUndoRecord::Insertion : 0;
    if (m_undoBeginGroup) {
        record.m_flags |= SUndoRecord::BeginsGroup;
        m_undoBeginGroup = false;
    }
    record.m_start = start;
    record.m_end = end;
    record.m_action = action;
    record.SetText(text);
    record.m_lineLengths = std::move(lineLengths);
    m_undoBuffer.push_back(std::move(record));
    m_undoPosition = static_cast<int>(m_undoBuffer.size());
}

void CCrystalTextBuffer::UpdateModified() {
    const bool atSync = m_syncPosition == m_undoPosition;
    if (m_modified && atSync) {
        SetModified(false);
    } else if (!m_modified && !atSync) {
        SetModified(true);
    }
}

bool CCrystalTextBuffer::Undo(QPoint& caret) {
    Q_ASSERT(CanUndo());
    if (m_readOnly || !CanUndo()) {
        return false;
    }
    for (;;) {
        --m_undoPosition;
        SUndoRecord& record = m_undoBuffer[m_undoPosition];
        // Tested before Insertion, since a LineTexts record has neither meaning and would fall
        // through to the deletion branch. The swap leaves the replaced texts in the record, ready
        // for Redo.
        if ((record.m_flags & SUndoRecord::LineTexts) != 0) {
            caret = SwapLineTexts(nullptr, record.m_lineTexts);
        } else if ((record.m_flags & SUndoRecord::Insertion) != 0) {
            InternalDeleteText(nullptr, record.m_start.y(), record.m_start.x(), record.m_end.y(),
                               record.m_end.x());
            caret = record.m_start;
        } else {
            const QString text = record.GetText();
            std::vector<QStringView> pieces;
            if (record.m_lineLengths.empty()) {
                pieces.push_back(text);
            } else {
                // Lengths {3, 0, 2} cut "abc", an empty line and "de" at offsets 0, 5 and 7. The
                // pieces are views, so text must outlive InsertPieces.
                qsizetype at = 0;
                for (int length : record.m_lineLengths) {
                    pieces.push_back(QStringView(text).mid(at, length));
                    at += length + 2; // the CR LF that joins the lines in the record
                }
            }
            int endLine = 0;
            int endChar = 0;
            InsertPieces(nullptr, record.m_start.y(), record.m_start.x(), pieces, endLine, endChar);
            caret = record.m_end;
        }
        // The group's first record is undone too before the loop stops. Position 0 also ends it,
        // as trimming in the middle of a long group can leave a first record without the flag.
        if ((record.m_flags & SUndoRecord::BeginsGroup) != 0 || m_undoPosition == 0) {
            break;
        }
    }
    UpdateModified();
    return true;
}

bool CCrystalTextBuffer::Redo(QPoint& caret) {
    Q_ASSERT(CanRedo());
    if (m_readOnly || !CanRedo()) {
        return false;
    }
    const int count = static_cast<int>(m_undoBuffer.size());
    // The first record usually carries BeginsGroup itself, so it is replayed before the flag is
    // tested; the loop stops in front of the next group.
    do {
        SUndoRecord& record = m_undoBuffer[m_undoPosition];
        if ((record.m_flags & SUndoRecord::LineTexts) != 0) {
            caret = SwapLineTexts(nullptr, record.m_lineTexts);
        } else if ((record.m_flags & SUndoRecord::Insertion) != 0) {
            int endLine = 0;
            int endChar = 0;
            InternalInsertText(nullptr, record.m_start.y(), record.m_start.x(), record.GetText(), endLine,
                               endChar);
            caret = record.m_end;
        } else {
            InternalDeleteText(nullptr, record.m_start.y(), record.m_start.x(), record.m_end.y(),
                               record.m_end.x());
            caret = record.m_start;
        }
        ++m_undoPosition;
    } while (m_undoPosition < count &&
             (m_undoBuffer[m_undoPosition].m_flags & SUndoRecord::BeginsGroup) == 0);
    UpdateModified();
    return true;
}

// A nonzero position is one past the record to look at, so a returned index can be passed back for
// the next older step. Stop at 0, which would mean the current position again.
int CCrystalTextBuffer::GetUndoDescription(QString& text, int position) const {
    text.clear();
    int index = (position != 0 ? position : m_undoPosition) - 1;
    if (index < 0) {
        return -1;
    }
    while (index > 0 && (m_undoBuffer[index].m_flags & SUndoRecord::BeginsGroup) == 0) {
        --index;
    }
    GetActionDescription(m_undoBuffer[index].m_action, text);
    return index;
}

// Here position is the record's own index, and it should be the first of a group, as no search is
// made.
int CCrystalTextBuffer::GetRedoDescription(QString& text, int position) const {
    text.clear();
    const int index = position != 0 ? position : m_undoPosition;
    if (index >= static_cast<int>(m_undoBuffer.size())) {
        return -1;
    }
    GetActionDescription(m_undoBuffer[index].m_action, text);
    return index;
}

// The code is the index: Delete, 9, gives 8623. A new action code needs an entry here, or the text
// comes back empty with false.
bool CCrystalTextBuffer::GetActionDescription(int action, QString& text) const {
    // The string of each action code, in code order.
    static constexpr std::array<int, 16> descriptions = {8619, 8620, 8621, 8622, 8624, 8625, 8626, 8627,
                                                         8628, 8623, 8629, 8671, 8672, 8673, 8674, 8675};
    if (action < 0 || action >= static_cast<int>(descriptions.size())) {
        text.clear();
        return false;
    }
    text = Strings::load(descriptions[static_cast<std::size_t>(action)]);
    return true;
}
