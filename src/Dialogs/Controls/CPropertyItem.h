#pragma once

#include <QString>

// One row of a property list: its name, its current value, its kind and, for a drop-down row,
// the choices, each followed by "|". The creator keeps the row; the list writes the value back.
class CPropertyItem {
public:
    enum Kind { Choice = 0, Text = 1, Colour = 2, Font = 3, File = 4, ReadOnly = 5, Button = 6 };

    CPropertyItem(const QString& name, const QString& value, int kind, const QString& choices)
        : m_name(name), m_value(value), m_kind(kind), m_choices(choices) {}

    const QString& Name() const { return m_name; }
    const QString& Value() const { return m_value; }
    void SetValue(const QString& value) { m_value = value; }
    int Kind() const { return m_kind; }
    const QString& Choices() const { return m_choices; }

private:
    QString m_name;
    QString m_value;
    int m_kind;
    QString m_choices;
};
