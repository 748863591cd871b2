#pragma once

#include "Dialogs/Controls/AOracleIconListBox.h"

#include <QStringList>

// The message-picture choice of the forum's thread editor: the 19 message pictures with their
// captions, each entry at the position of its picture.
class ASmilyIconListBox : public AOracleIconListBox {
    Q_OBJECT

public:
    static constexpr int PictureCount = 19;

    explicit ASmilyIconListBox(QWidget* parent = nullptr);

    // Appends the 19 entries in picture order.
    void FillBox();
    // Appends an entry with the message picture of the index and records its text.
    void PutIntoList(int imageIndex, const QString& text);
    // The recorded text of the entry; empty outside the entries.
    QString GetElement(int index) const { return m_texts.value(index); }
    void DeleteAllContent();
    void Enable() { setEnabled(true); }
    void Disable() { setEnabled(false); }

private:
    QStringList m_texts;
};
