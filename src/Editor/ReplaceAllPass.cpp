#include "Editor/ReplaceAllPass.h"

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
    const auto counts = [&](int at) { return at >= 0 && !(line == m_end.y() && at >= m_end.x()); };
    int at = FindInLine(chars, m_matcher, line == m_start.y() ? m_start.x() : 0, m_flags);
    if (!counts(at)) {
        return;
    }
    m_work.truncate(0);
    qsizetype copied = 0;
    while (counts(at)) {
        m_work.append(QStringView(chars).mid(copied, at - copied));
        m_last = QPoint(static_cast<int>(m_work.size()), line);
        m_work.append(m_replacement);
        if (line == m_end.y()) {
            m_lastLineMatches.push_back(at);
        }
        ++m_replacements;
        copied = at + m_text.size();
        at = FindInLine(chars, m_matcher, static_cast<int>(copied), m_flags);
    }
    m_work.append(QStringView(chars).mid(copied));
    m_changes.push_back({line, LineText(m_work)});
}

QPoint ReplaceAllPass::Apply(CCrystalTextBuffer& buffer, TextBufferView* source) {
    Q_ASSERT(m_next > m_end.y());
    if (m_changes.empty()) {
        return {-1, -1};
    }
    if (m_replacement.contains(u'\r') || m_replacement.contains(u'\n')) {
        PutInBrokenLines(buffer, source);
    } else {
        buffer.ReplaceLineTexts(source, std::move(m_changes), EditAction::Replace);
    }
    std::vector<SLineTextSwap>().swap(m_changes);
    return m_last;
}

void ReplaceAllPass::PutInBrokenLines(CCrystalTextBuffer& buffer, TextBufferView* source) const {
    const int first = m_changes.front().line;
    const int last = m_changes.back().line;
    QString text;
    auto change = m_changes.begin();
    for (int line = first; line <= last; ++line) {
        text += line > first ? QStringLiteral("\r\n") : QString();
        const bool changed = change->line == line;
        text += changed ? change->text.ToString() : buffer.GetLineString(line);
        change += changed ? 1 : 0;
    }
    buffer.BeginUndoGroup();
    buffer.DeleteText(source, first, 0, last, buffer.GetLineLength(last), EditAction::Replace);
    int endLine = 0;
    int endChar = 0;
    buffer.InsertText(source, first, 0, text, endLine, endChar, EditAction::Replace);
    buffer.FlushUndoGroup(source);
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
