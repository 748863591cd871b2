#include "Shell/OutputLines.h"

#include <QObject>

QString OutputLines::FilterTheText(const QString& text) {
    QString filtered = text;
    filtered.replace(u'\n', u' ');
    return filtered;
}

int OutputLines::Append(const OutputLine& line) {
    ++m_count;
    const int number = m_count + FirstNumber - 1;
    if (static_cast<int>(m_columns.size()) <= number) {
        m_columns.resize(static_cast<std::size_t>(number) + 1);
    }
    Columns& columns = m_columns[static_cast<std::size_t>(number)];
    columns.line = line.line.value_or(QString());
    columns.position = line.position.value_or(QString());
    columns.owner = line.owner.value_or(QString());
    columns.name = line.name.value_or(QString());
    columns.type = line.type != 0 ? QString::number(line.type) : QString();
    if (number < LinkSlots) {
        if (m_links.size() < LinkSlots) {
            m_links.resize(LinkSlots);
        }
        m_links[static_cast<std::size_t>(number)] = {line.connection, line.payload};
    }
    return number;
}

void OutputLines::Clear() {
    m_count = 0;
    m_columns.clear();
    m_links.clear();
}

OutputLineFields OutputLines::FieldsOf(int number) const {
    OutputLineFields fields;
    if (number >= 0 && number < static_cast<int>(m_columns.size())) {
        const Columns& columns = m_columns[static_cast<std::size_t>(number)];
        fields.line = columns.line;
        fields.position = columns.position;
        fields.owner = columns.owner;
        fields.name = columns.name;
        fields.type = columns.type;
    }
    if (number >= 0 && number < static_cast<int>(m_links.size())) {
        fields.connection = m_links[static_cast<std::size_t>(number)].connection.get();
        fields.payload = m_links[static_cast<std::size_t>(number)].payload.data();
    }
    return fields;
}
