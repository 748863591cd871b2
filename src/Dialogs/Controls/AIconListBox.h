#pragma once

#include <QComboBox>
#include <QIcon>
#include <functional>

// A drop-down list whose items carry an icon of the program's small node-image list, named by
// image index.
class AIconListBox : public QComboBox {
    Q_OBJECT

public:
    // Maps an image index to its picture.
    using IconProvider = std::function<QIcon(int imageIndex)>;

    explicit AIconListBox(QWidget* parent = nullptr);

    // The pictures of all icon boxes; returns the previous provider. Until one is set, items show
    // no picture.
    static IconProvider SetIconProvider(IconProvider provider);

    // The text of the selected item, empty when none is selected.
    QString GetTheItem() const;
    // The first item whose text equals the text exactly, case included; -1 when none does.
    int FindTheItem(const QString& text) const;
    // Selects that item and answers its index; -1, with the selection kept, when there is none.
    int SelectTheItem(const QString& text);

protected:
    static QIcon IconFor(int imageIndex);
};
