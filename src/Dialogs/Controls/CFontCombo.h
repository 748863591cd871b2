#pragma once

#include <QFontComboBox>

// A font name box: the system's font families in collation order, optionally only the
// fixed-pitch ones. Call SetOnlyFixedSized before Initialize.
class CFontCombo : public QFontComboBox {
    Q_OBJECT

public:
    explicit CFontCombo(QWidget* parent = nullptr);

    // 1: the next Initialize lists fixed-pitch fonts only.
    void SetOnlyFixedSized(int onlyFixed) { m_onlyFixed = onlyFixed; }

    // Fills the box with the scalable font families that write Latin text (bitmap fonts are left
    // out), sorted by the user's collation.
    void Initialize();

    // Selects the first entry that begins with the text, ignoring case; returns false and keeps
    // the selection when no entry does.
    bool SelectPrefix(const QString& text);

    // The entry the box shows, or an empty text when the box holds typed text that names no
    // entry.
    QString GetSelectedEntry() const;

private:
    int m_onlyFixed = 0;
};
