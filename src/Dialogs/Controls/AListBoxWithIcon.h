#pragma once

#include <QListWidget>

class ImageTable;

// A list whose lines may carry a picture of an image list before their text, every line 16
// pixels high. A line's image index is its item data; -1 draws no picture.
class AListBoxWithIcon : public QListWidget {
    Q_OBJECT

public:
    explicit AListBoxWithIcon(QWidget* parent = nullptr);

    // The pictures; not owned. Without them no line has a picture and the text starts at the left.
    void SetImageList(const ImageTable* images);
    const ImageTable* GetImageList() const { return m_images; }

    // Each returns the line's index.
    int AddString(const QString& text, int imageIndex = -1);
    int InsertString(int index, const QString& text, int imageIndex = -1);
    // -1 when there is no such line.
    int GetItemImage(int index) const;
    void SetItemImage(int index, int imageIndex);

private:
    const ImageTable* m_images = nullptr;
};
