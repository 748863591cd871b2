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

    // Selects the first item whose text equals the text exactly; keeps the selection otherwise.
    void SelectTheItem(const QString& text);

protected:
    static QIcon IconFor(int imageIndex);
};
