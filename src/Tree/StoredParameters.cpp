#include "Tree/StoredParameters.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

void StoredParameters::SetString(const QString& text, int index) {
    if (index < 0) {
        m_error = 1;
        return;
    }
    while (m_values.size() <= index) {
        m_values.append(QString());
    }
    m_values[index] = text;
}

void StoredParameters::SetStrings(const QStringList& texts) {
    // A node made from a listing row has no values yet: it shares the row's.
    if (m_values.size() <= texts.size()) {
        m_values = texts;
        return;
    }
    for (qsizetype index = 0; index < texts.size(); ++index) {
        m_values[index] = texts.at(index);
    }
}

void StoredParameters::SetBool(bool flag, int index) {
    SetString(flag ? QStringLiteral("TRUE") : QStringLiteral("FALSE"), index);
}

void StoredParameters::SetInt(int value, int index) {
    SetString(QString::number(value), index);
}

bool StoredParameters::Has(int index) {
    if (index < 0 || index >= m_values.size()) {
        m_error = 1;
        return false;
    }
    return true;
}

QString StoredParameters::GetString(int index) {
    return StringAt(index);
}

const QString& StoredParameters::StringAt(int index) {
    static const QString none;
    return Has(index) ? m_values.at(index) : none;
}

bool StoredParameters::GetBool(int index) {
    return Has(index) && m_values.at(index) == QStringLiteral("TRUE");
}

int StoredParameters::GetInt(int index) {
    if (!Has(index)) {
        return 0;
    }
    // Leading blanks, a sign, then the digits that follow, as atoi reads them; a number too large
    // for an int is held at its limit.
    const long long value = std::strtoll(m_values.at(index).toUtf8().constData(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int StoredParameters::GetError() {
    const int error = m_error;
    m_error = 0;
    return error;
}
