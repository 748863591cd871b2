#include "Editor/ReplaceAllPass.h"

#include "Editor/CCrystalTextBuffer.h"
#include "Editor/TextSearch.h"

#include <QElapsedTimer>

ReplaceAllPass::ReplaceAllPass(const CCrystalTextBuffer& buffer, QString text, QString replacement,
                               std::uint32_t flags, QPoint start, QPoint end)
    : m_buffer(buffer), m_text(std::move(text)), m_replacement(std::move(replacement)), m_flags(flags),
      m_matcher(m_text, (flags & SearchFlag::MatchCase) != 0 ? Qt::CaseSensitive : Qt::CaseInsensitive),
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
    int at = FindInLine(chars, m_matcher, from, m_flags);
    const bool matched = at >= 0 && !(line == m_end.y() && at >= m_end.x());
    if (m_firstChanged < 0 && !matched) {
        return;
    }
    if (m_firstChanged < 0) {
        m_firstChanged = line;
        // Room for the lines from here to the end as they are, which the text grows into once.
        qsizetype size = 0;
        for (int rest = line; rest <= m_end.y(); ++rest) {
            size += m_buffer.GetLineLength(rest) + 2;
        }
        m_lines.reserve(size + size / 8);
    } else {
        m_lines.append(u"\r\n");
    }
    const qsizetype lineStart = m_lines.size();
    if (!matched) {
        m_lines.append(chars);
        return;
    }
    qsizetype copied = 0;
    while (at >= 0 && !(line == m_end.y() && at >= m_end.x())) {
        m_lines.append(QStringView(chars).mid(copied, at - copied));
        m_last = QPoint(static_cast<int>(m_lines.size() - lineStart), line);
        m_lines.append(m_replacement);
        if (line == m_end.y()) {
            m_lastLineMatches.push_back(at);
        }
        ++m_replacements;
        copied = at + m_text.size();
        at = FindInLine(chars, m_matcher, static_cast<int>(copied), m_flags);
    }
    m_lines.append(QStringView(chars).mid(copied));
    m_lastChanged = line;
    m_changedSize = m_lines.size();
}

QPoint ReplaceAllPass::Apply(CCrystalTextBuffer& buffer, TextBufferView* source) {
    Q_ASSERT(m_next > m_end.y());
    if (m_firstChanged < 0) {
        return {-1, -1};
    }
    // The lines read after the last changed one stay as they are.
    m_lines.truncate(m_changedSize);
    buffer.BeginUndoGroup();
    buffer.DeleteText(source, m_firstChanged, 0, m_lastChanged, buffer.GetLineLength(m_lastChanged),
                      EditAction::Replace);
    int endLine = 0;
    int endChar = 0;
    buffer.InsertText(source, m_firstChanged, 0, m_lines, endLine, endChar, EditAction::Replace);
    buffer.FlushUndoGroup(source);
    QString().swap(m_lines);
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
