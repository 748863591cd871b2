#include "Editor/ReplaceAllPass.h"

#include "Editor/CCrystalTextBuffer.h"
#include "Editor/TextSearch.h"

#include <QElapsedTimer>

ReplaceAllPass::ReplaceAllPass(const CCrystalTextBuffer& buffer, QString text, QString replacement,
                               std::uint32_t flags, QPoint start, QPoint end)
    : m_buffer(buffer), m_text(std::move(text)), m_replacement(std::move(replacement)), m_flags(flags),
      m_start(start), m_end(end), m_next(start.y()) {
    if (m_text.isEmpty() || m_end.y() >= buffer.GetLineCount()) {
        m_next = m_end.y() + 1;
    }
}

bool ReplaceAllPass::Step(qint64 nanoseconds) {
    QElapsedTimer clock;
    clock.start();
    do {
        if (m_next > m_end.y()) {
            return false;
        }
        ReadLine(m_next++);
    } while ((m_next & 63) != 0 || clock.nsecsElapsed() < nanoseconds);
    return m_next <= m_end.y();
}

void ReplaceAllPass::ReadLine(int line) {
    const QString chars = m_buffer.GetLineString(line);
    const int from = line == m_start.y() ? m_start.x() : 0;
    int at = FindInLine(chars, m_text, from, m_flags);
    if (at < 0 || (line == m_end.y() && at >= m_end.x())) {
        return;
    }
    QString changed;
    changed.reserve(chars.size());
    qsizetype copied = 0;
    while (at >= 0 && !(line == m_end.y() && at >= m_end.x())) {
        changed.append(QStringView(chars).mid(copied, at - copied));
        m_last = QPoint(static_cast<int>(changed.size()), line);
        changed.append(m_replacement);
        if (line == m_end.y()) {
            m_lastLineMatches.push_back(at);
        }
        ++m_replacements;
        copied = at + m_text.size();
        at = FindInLine(chars, m_text, static_cast<int>(copied), m_flags);
    }
    changed.append(QStringView(chars).mid(copied));
    m_changed.emplace_back(line, std::move(changed));
}

QPoint ReplaceAllPass::Apply(CCrystalTextBuffer& buffer, TextBufferView* source) {
    Q_ASSERT(m_next > m_end.y());
    if (m_changed.empty()) {
        return {-1, -1};
    }
    const int first = m_changed.front().first;
    const int last = m_changed.back().first;
    // The lines from the first changed one to the last, joined as the buffer's texts are.
    qsizetype size = 0;
    for (int line = first, index = 0; line <= last; ++line) {
        const bool changed = m_changed[std::size_t(index)].first == line;
        size += (changed ? m_changed[std::size_t(index)].second.size() : buffer.GetLineLength(line)) + 2;
        index += changed ? 1 : 0;
    }
    QString text;
    text.reserve(size);
    for (int line = first, index = 0; line <= last; ++line) {
        if (line != first) {
            text.append(u"\r\n");
        }
        if (m_changed[std::size_t(index)].first == line) {
            text.append(m_changed[std::size_t(index)].second);
            QString().swap(m_changed[std::size_t(index)].second);
            ++index;
        } else {
            text.append(buffer.GetLineString(line));
        }
    }
    m_changed.clear();
    buffer.BeginUndoGroup();
    buffer.DeleteText(source, first, 0, last, buffer.GetLineLength(last), EditAction::Replace);
    int endLine = 0;
    int endChar = 0;
    buffer.InsertText(source, first, 0, text, endLine, endChar, EditAction::Replace);
    buffer.FlushUndoGroup(source);
    return m_last;
}

int ReplaceAllPass::ShiftOnLastLine(QPoint point) const {
    if (point.y() != m_end.y()) {
        return 0;
    }
    int before = 0;
    for (int at : m_lastLineMatches) {
        before += at < point.x() ? 1 : 0;
    }
    return before * static_cast<int>(m_replacement.size() - m_text.size());
}
