#include "Dialogs/Controls/CPropertyList.h"

#include "Dialogs/Controls/APropertyListEdit.h"
#include "Dialogs/Controls/CPropertyItem.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstdlib>
#include <qdrawutil.h>

namespace {

constexpr int DividerGrip = 5;
constexpr int TextInset = 3;
constexpr int DotsWidth = 25;

QFont inPlaceFont() {
    QFont font = QApplication::font();
    font.setPointSize(8);
    return font;
}

} // namespace

// Paints a row: the name on light grey left of the divider, the value right of it, each with
// its sunken edges.
class PropertyRowDelegate : public QStyledItemDelegate {
public:
    explicit PropertyRowDelegate(CPropertyList* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const CPropertyItem* item = m_list->PropertyItem(index.row());
        if (!item)
            return;
        const QRect row = option.rect;
        const QRect name(row.left(), row.top(), m_list->m_divider - 1 - row.left(), row.height());
        const QRect value(m_list->m_divider, row.top(), row.right() - m_list->m_divider + 1, row.height());
        painter->fillRect(name, QColor(192, 192, 192));
        painter->fillRect(value, option.palette.base());
        painter->setPen(option.palette.color(QPalette::Dark));
        painter->drawLine(name.bottomLeft(), name.bottomRight());
        painter->drawLine(name.topRight(), name.bottomRight());
        painter->drawLine(value.bottomLeft(), value.bottomRight());
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(name.adjusted(TextInset, TextInset, -TextInset, 0),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, item->Name());
        painter->drawText(value.adjusted(TextInset, TextInset, 0, 0),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, item->Value());
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(m_list->viewport()->width(), CPropertyList::RowHeight);
    }

private:
    CPropertyList* m_list;
};

CPropertyList::CPropertyList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new PropertyRowDelegate(this));
    setSortingEnabled(false);
    setUniformItemSizes(true);
    // A row is as wide as the list: there is never anything to scroll to sideways, though the
    // rows' widths were taken before the vertical bar came.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    viewport()->setMouseTracking(true);
    connect(this, &QListWidget::currentRowChanged, this, [this] { ShowInPlaceControl(); });
}

CPropertyList::~CPropertyList() = default;

QStringList CPropertyList::Choices(const QString& list) {
    QStringList choices = list.split(QLatin1Char('|'));
    // Only an empty piece after the last "|" is dropped: a last choice without one stays.
    if (!choices.isEmpty() && choices.last().isEmpty())
        choices.removeLast();
    return choices;
}

int CPropertyList::AddPropertyItem(CPropertyItem* item) {
    auto* row = new QListWidgetItem(this);
    row->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(item)));
    row->setSizeHint(QSize(0, RowHeight));
    return count() - 1;
}

CPropertyItem* CPropertyList::PropertyItem(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry ? static_cast<CPropertyItem*>(entry->data(Qt::UserRole).value<void*>()) : nullptr;
}

QRect CPropertyList::valueArea(int row) const {
    QRect area = visualItemRect(item(row));
    area.setLeft(m_divider);
    return area;
}

void CPropertyList::ShowInPlaceControl() {
    m_current = currentRow();
    CPropertyItem* property = PropertyItem(m_current);
    if (m_dots)
        m_dots->hide();
    if (!property)
        return;
    if (m_divider == 0)
        m_divider = viewport()->width() / 2;
    const QRect area = valueArea(m_current);
    switch (property->Kind()) {
    case CPropertyItem::Choice: {
        if (!m_combo) {
            m_combo = new QComboBox(viewport());
            m_combo->setObjectName(QStringLiteral("712"));
            m_combo->setFont(inPlaceFont());
            m_combo->installEventFilter(this);
            connect(m_combo, &QComboBox::currentTextChanged, this, [this](const QString& text) {
                if (CPropertyItem* row = PropertyItem(m_current); row && m_combo->isVisible())
                    row->SetValue(text);
            });
        }
        m_combo->hide();
        m_combo->setGeometry(area);
        const QSignalBlocker quiet(m_combo);
        m_combo->clear();
        m_combo->addItem(QString());
        m_combo->addItems(Choices(property->Choices()));
        const int found = m_combo->findText(property->Value(), Qt::MatchExactly);
        m_combo->setCurrentIndex(found < 0 ? 0 : found);
        m_combo->show();
        m_combo->setFocus();
        break;
    }
    case CPropertyItem::Text:
    case CPropertyItem::ReadOnly: {
        if (!m_edit) {
            m_edit = new APropertyListEdit(viewport());
            m_edit->setObjectName(QStringLiteral("713"));
            m_edit->setFont(inPlaceFont());
            m_edit->installEventFilter(this);
            connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
                if (CPropertyItem* row = PropertyItem(m_current); row && row->Kind() == CPropertyItem::Text)
                    row->SetValue(text);
            });
            connect(m_edit, &APropertyListEdit::TabPressed, this, &CPropertyList::moveSelection);
        }
        m_edit->setGeometry(area.adjusted(0, 0, 0, -3));
        m_edit->setReadOnly(property->Kind() == CPropertyItem::ReadOnly);
        m_edit->setText(property->Value());
        m_edit->SetRestoreText(m_cancelNavigator, property->Value());
        m_edit->show();
        m_edit->setFocus();
        break;
    }
    case CPropertyItem::Button:
        if (!m_valueButton) {
            m_valueButton = new QPushButton(QStringLiteral("..."), viewport());
            m_valueButton->setObjectName(QStringLiteral("714"));
            m_valueButton->setFont(inPlaceFont());
        }
        // It stays shown when another row is selected; clicking it changes nothing.
        m_valueButton->setGeometry(area.adjusted(0, 0, 0, -3));
        m_valueButton->setText(property->Value());
        m_valueButton->show();
        m_valueButton->setFocus();
        break;
    default: {
        if (!m_dots) {
            m_dots = new QPushButton(QStringLiteral("..."), viewport());
            m_dots->setObjectName(QStringLiteral("714"));
            m_dots->setFont(inPlaceFont());
            connect(m_dots, &QPushButton::clicked, this, &CPropertyList::openDialog);
        }
        QRect dots = area.adjusted(0, 0, 0, -3);
        if (dots.width() > DotsWidth)
            dots.setLeft(dots.right() - DotsWidth + 1);
        m_dots->setGeometry(dots);
        m_dots->show();
        m_dots->setFocus();
        break;
    }
    }
}

void CPropertyList::HideEdit() {
    if (m_edit)
        m_edit->hide();
    viewport()->update();
}

void CPropertyList::openDialog() {
    CPropertyItem* property = PropertyItem(m_current);
    if (!property)
        return;
    QString chosen;
    switch (property->Kind()) {
    case CPropertyItem::Colour: {
        static const QRegularExpression rgb(QStringLiteral("^RGB\\((\\d+),(\\d+),(\\d+)\\)$"));
        const QRegularExpressionMatch match = rgb.match(property->Value());
        const QColor start = match.hasMatch() ? QColor(match.captured(1).toInt(), match.captured(2).toInt(),
                                                       match.captured(3).toInt())
                                              : QColor(Qt::black);
        const QColor colour =
            QColorDialog::getColor(start, this, QString(), QColorDialog::DontUseNativeDialog);
        if (colour.isValid())
            chosen = QStringLiteral("RGB(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
        break;
    }
    case CPropertyItem::Font: {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, QFont(property->Value()), this, QString(),
                                                QFontDialog::DontUseNativeDialog);
        if (ok)
            chosen = font.family();
        break;
    }
    case CPropertyItem::File: {
        const QString folder =
            property->Value().isEmpty() ? QString() : QFileInfo(property->Value()).absolutePath();
        chosen = QFileDialog::getOpenFileName(this, tr("Select file"), folder, tr("Gif Files (*.gif)"));
        break;
    }
    default:
        return;
    }
    if (chosen.isEmpty())
        return;
    property->SetValue(chosen);
    m_dots->hide();
    viewport()->update();
}

void CPropertyList::moveSelection(bool backwards) {
    const int next = currentRow() + (backwards ? -1 : 1);
    if (next >= 0 && next < count())
        setCurrentRow(next);
}

bool CPropertyList::nearDivider(int x) const {
    return m_divider > 0 && std::abs(x - m_divider) <= DividerGrip;
}

void CPropertyList::mousePressEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    if (event->button() != Qt::LeftButton || !nearDivider(x)) {
        QListWidget::mousePressEvent(event);
        return;
    }
    viewport()->setCursor(Qt::SizeHorCursor);
    if (m_combo)
        m_combo->hide();
    if (m_edit)
        m_edit->hide();
    m_tracking = true;
    m_trackX = x;
    viewport()->update();
}

void CPropertyList::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    if (m_tracking) {
        m_trackX = std::clamp(x, DividerMargin, viewport()->width() - DividerMargin);
        viewport()->update();
        return;
    }
    if (nearDivider(x))
        viewport()->setCursor(Qt::SizeHorCursor);
    else
        viewport()->unsetCursor();
    QListWidget::mouseMoveEvent(event);
}

void CPropertyList::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_tracking) {
        QListWidget::mouseReleaseEvent(event);
        return;
    }
    m_tracking = false;
    viewport()->unsetCursor();
    // The pointer cannot be confined to the window here, so the divider is kept in its bounds.
    m_divider =
        std::clamp(event->position().toPoint().x(), DividerMargin, viewport()->width() - DividerMargin);
    m_trackX = -1;
    viewport()->update();
}

void CPropertyList::paintEvent(QPaintEvent* event) {
    if (m_divider == 0)
        m_divider = viewport()->width() / 2;
    QListWidget::paintEvent(event);
    if (m_tracking && m_trackX >= 0) {
        QPainter painter(viewport());
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(Qt::white);
        painter.drawLine(m_trackX, 0, m_trackX, viewport()->height());
    }
}

bool CPropertyList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == m_combo || watched == m_edit)) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Dropping the choice list moves the focus to its popup, which is not leaving.
        if (reason != Qt::PopupFocusReason) {
            static_cast<QWidget*>(watched)->hide();
            viewport()->update();
        }
    }
    return QListWidget::eventFilter(watched, event);
}

void CPropertyList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    if (m_divider > viewport()->width() - DividerMargin)
        m_divider = std::max(DividerMargin, viewport()->width() - DividerMargin);
}
