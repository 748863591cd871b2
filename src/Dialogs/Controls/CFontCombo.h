#pragma once

#include "Dialogs/Controls/CTipWnd.h"

#include <QComboBox>
#include <QMap>
#include <QTimer>

// A font name box: the installed font families in collation order (bitmap fonts left out,
// optionally only the fixed-pitch ones), scalable faces marked with the TrueType image, and the
// six fonts chosen last in a group at the top, newest first, under a double line. While the
// list is dropped, a preview beside it shows the selected name in its own face. Leaving the box
// with a text that names no entry puts back the text it had when it got the focus.
class CFontCombo : public QComboBox {
    Q_OBJECT

public:
    // Item data of the two groups.
    static constexpr int FontEntry = 0;
    static constexpr int RecentEntry = 1;
    static constexpr int RecentSize = 6;
    // Font flags.
    static constexpr unsigned TrueType = 1;
    static constexpr unsigned PrinterFont = 2;

    explicit CFontCombo(QWidget* parent = nullptr);
    ~CFontCombo() override;

    // 1: the next Initialize lists fixed-pitch fonts only.
    void SetOnlyFixedSized(int onlyFixed) { m_onlyFixed = onlyFixed; }

    // Fills the font table and the list and starts the preview timer.
    void Initialize();
    // Adds the system's fonts to the table; 0 when the enumeration failed.
    int EnumerateFonts();
    // Adds a font to the table unless it is there already.
    void AddFont(const QString& name, unsigned flags);
    // Puts the font at the top of the recent group; only for a font of the table.
    void SetFontInUse(const QString& name);
    // Puts the saved text back when the edit names no entry.
    void SetCurrentFont();
    bool IsFontInUse(const QString& name) const;
    unsigned FontFlags(const QString& name) const;

    // Selects the first entry that begins with the text, ignoring case; returns false and keeps
    // the selection when no entry does.
    bool SelectPrefix(const QString& text);
    // The entry the box shows, or an empty text when the box holds typed text that names no
    // entry.
    QString GetSelectedEntry() const;

    CTipWnd& Preview() { return m_tip; }
    // One tick of the preview timer.
    void UpdatePreview();

    void hidePopup() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct FontObj {
        int inUse = 0;
        unsigned flags = 0;
    };

    int m_onlyFixed = 0;
    CTipWnd m_tip;
    QString m_savedText;
    QMap<QString, FontObj> m_fonts;
    QTimer m_timer;
};
