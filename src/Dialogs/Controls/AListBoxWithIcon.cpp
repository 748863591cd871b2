#include "Dialogs/Controls/AListBoxWithIcon.h"

#include "platform/gui/ImageTable.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int LineHeight = 16;
constexpr int PictureWidth = 16;
constexpr int ImageRole = Qt::UserRole;

// Draws a line: its picture at the top left, the text beside it, lowered by 2 pixels.
class LineDelegate : public QStyledItemDelegate {
public:
    explicit LineDelegate(AListBoxWithIcon& list) : QStyledItemDelegate(&list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width() + PictureWidth, LineHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const ImageTable* images = m_list.GetImageList();
        const QRect line = option.rect;
        QRect textArea = line;
        if (images != nullptr) {
            textArea.setLeft(line.left() + PictureWidth);
        }
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        painter->save();
        painter->fillRect(textArea, selected ? palette.highlight() : palette.base());
        const QPalette::ColorRole ink = selected                                  ? QPalette::HighlightedText
                                        : !(option.state & QStyle::State_Enabled) ? QPalette::PlaceholderText
                                                                                  : QPalette::Text;
        painter->setPen(palette.color(ink));
        painter->drawText(textArea.adjusted(0, 2, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs,
                          index.data(Qt::DisplayRole).toString());
        const int image = index.data(ImageRole).toInt();
        if (images != nullptr && image != -1) {
            images->icon(image).paint(painter, QRect(line.topLeft(), QSize(PictureWidth, LineHeight)));
        }
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(palette.color(QPalette::Text), 1, Qt::DotLine));
            painter->drawRect(textArea.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

private:
    const AListBoxWithIcon& m_list;
};

} // namespace

AListBoxWithIcon::AListBoxWithIcon(QWidget* parent) : QListWidget(parent) {
    setUniformItemSizes(true);
    setItemDelegate(new LineDelegate(*this));
}

void AListBoxWithIcon::SetImageList(const ImageTable* images) {
    m_images = images;
    viewport()->update();
}

int AListBoxWithIcon::AddString(const QString& text, int imageIndex) {
    return InsertString(count(), text, imageIndex);
}

int AListBoxWithIcon::InsertString(int index, const QString& text, int imageIndex) {
    const int at = index < 0 || index > count() ? count() : index;
    auto* line = new QListWidgetItem(text);
    line->setData(ImageRole, imageIndex);
    insertItem(at, line);
    return row(line);
}

int AListBoxWithIcon::GetItemImage(int index) const {
    const QListWidgetItem* line = item(index);
    return line != nullptr ? line->data(ImageRole).toInt() : -1;
}

void AListBoxWithIcon::SetItemImage(int index, int imageIndex) {
    if (QListWidgetItem* line = item(index); line != nullptr) {
        line->setData(ImageRole, imageIndex);
    }
}
