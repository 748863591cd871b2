#pragma once

#include "Dialogs/Controls/AIconListBox.h"

// The icon box of the login dialogs and the options: items are appended with their image index.
class AOracleIconListBox : public AIconListBox {
    Q_OBJECT

public:
    explicit AOracleIconListBox(QWidget* parent = nullptr);

    // Appends an item with the picture of the image index; returns its index.
    int InsertTheItem(int imageIndex, const QString& text);
    // Appends the items, all with the picture of the image index, in one insertion.
    void InsertTheItems(int imageIndex, const QStringList& texts);

    // The text of the selected item, empty when none is selected.
    QString GetTheActualString() const;

    // The item that stands for no choice, "<none>".
    static QString GetNoneElement();

    // Turns what is typed into the box's edit field into capitals, for good; an item the box shows
    // keeps its own case.
    void SetUppercase();

protected:
    // Without an edit field a letter or digit selects the next item that begins with it,
    // wrapping round; a beep when none does.
    void keyPressEvent(QKeyEvent* event) override;
};
