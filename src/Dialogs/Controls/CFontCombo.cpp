/*
 * An editable box of font families with a group of recently used fonts at its head and a tip for
 * the selected entry while the list is open. Initialize collects the fonts into m_fonts and
 * rebuilds the list below the recent group; the item data tells the two kinds of entry apart.
 * Closing the list or leaving the box checks the text against the entries, and closing it also
 * puts a valid choice at the head. m_savedText, taken when focus arrives, is what an invalid text
 * falls back to.
 */
#include "Dialogs/Controls/CFontCombo.h"

#include <QAbstractItemView>
#include <QCollator>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

constexpr int NameIndent = 17;

// The TrueType mark: two overlapping T's, 15 by 12 pixels.
QPixmap trueTypeMark() {
    QPixmap mark(15, 12);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    QFont font;
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(128, 128, 128));
    painter.drawText(QRect(0, 0, 11, 12), Qt::AlignCenter, QStringLiteral("T"));
    painter.setPen(Qt::black);
    painter.drawText(QRect(4, 0, 11, 12), Qt::AlignCenter, QStringLiteral("T"));
    return mark;
}

// An entry: the TrueType mark, the name, and under the last recent entry a double line.
class FontItemDelegate : public QStyledItemDelegate {
public:
    explicit FontItemDelegate(CFontCombo* box)
        : QStyledItemDelegate(box), m_box(box), m_mark(trueTypeMark()) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
        const QString name = index.data(Qt::DisplayRole).toString();
        if (m_box->FontFlags(name) & CFontCombo::TrueType)
            painter->drawPixmap(option.rect.topLeft(), m_mark);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(m_box->font());
        painter->drawText(option.rect.adjusted(NameIndent, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, name);
        const QModelIndex next = index.sibling(index.row() + 1, 0);
        if (index.data(Qt::UserRole).toInt() == CFontCombo::RecentEntry &&
            (!next.isValid() || next.data(Qt::UserRole).toInt() != CFontCombo::RecentEntry)) {
            // Under the name, kept inside the entry when the entry is no taller than the font.
            const int y =
                std::min(option.rect.top() + QFontMetrics(m_box->font()).height(), option.rect.bottom() - 2);
            // For an entry 16 tall at top 0 and a font height of 16, y is min(16, 13) = 13, so the
            // second line falls on 15, the entry's last row.
            painter->setPen(option.palette.color(QPalette::Text));
            painter->drawLine(option.rect.left(), y, option.rect.right(), y);
            painter->drawLine(option.rect.left(), y + 2, option.rect.right(), y + 2);
        }
    }

private:
    CFontCombo* m_box;
    QPixmap m_mark;
};

} // namespace

CFontCombo::CFontCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    view()->setItemDelegate(new FontItemDelegate(this));
    m_timer.setInterval(500);
    connect(&m_timer, &QTimer::timeout, this, &CFontCombo::UpdatePreview);
}

CFontCombo::~CFontCombo() = default;

void CFontCombo::Initialize() {
    EnumerateFonts();
    // Each font goes before the first entry that collates after it.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList names = m_fonts.keys();
    std::stable_sort(names.begin(), names.end(), collator);
    const QSignalBlocker quiet(this);
    int first = 0;
    while (first < count() && itemData(first).toInt() == RecentEntry)
        ++first;
    while (count() > first)
        removeItem(count() - 1);
    for (const QString& name : names)
        addItem(name, FontEntry);
    // Adding to an empty box selects its first entry; the box starts with no choice.
    setCurrentIndex(-1);
    m_timer.start();
}

int CFontCombo::EnumerateFonts() {
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
        // Bitmap fonts stay out; scalable outline faces count as TrueType.
        if (!QFontDatabase::isScalable(family) || QFontDatabase::isBitmapScalable(family))
            continue;
        if (m_onlyFixed != 0 && !QFontDatabase::isFixedPitch(family))
            continue;
        AddFont(family, QFontDatabase::isSmoothlyScalable(family) ? TrueType : 0);
    }
    return 1;
}

void CFontCombo::AddFont(const QString& name, unsigned flags) {
    // A font already known keeps its inUse mark, so that a repeated Initialize agrees with the
    // recent group left in the list.
    if (!m_fonts.contains(name))
        m_fonts.insert(name, FontObj{0, flags});
}

bool CFontCombo::IsFontInUse(const QString& name) const {
    return m_fonts.value(name).inUse != 0;
}

unsigned CFontCombo::FontFlags(const QString& name) const {
    return m_fonts.value(name).flags;
}

void CFontCombo::SetFontInUse(const QString& name) {
    auto font = m_fonts.find(name);
    if (font == m_fonts.end())
        return;
    const QSignalBlocker quiet(this);
    if (font->inUse != 0) {
        // The entry of this very font within the group: a name that only begins the same way
        // ("Arial" and "Arial Black") is another font.
        for (int i = 0; i < count() && itemData(i).toInt() == RecentEntry; ++i) {
            if (itemText(i).compare(name, Qt::CaseInsensitive) == 0) {
                removeItem(i);
                break;
            }
        }
        insertItem(0, name, RecentEntry);
        // The removed entry may have been the current one, so the selection is set to its new
        // place.
        setCurrentIndex(0);
        return;
    }
    font->inUse = 1;
    insertItem(0, name, RecentEntry);
    // Places 0 to RecentSize - 1 belong to the group, so a recent entry at RecentSize is the
    // oldest and drops out. Its mark is cleared first, while its text can still be read.
    if (count() > RecentSize && itemData(RecentSize).toInt() == RecentEntry) {
        m_fonts[itemText(RecentSize)].inUse = 0;
        removeItem(RecentSize);
    }
}

void CFontCombo::SetCurrentFont() {
    // An exact, case-sensitive match is asked for: with an entry "Arial", both "Aria" and "arial"
    // are replaced by the saved text.
    if (findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        setEditText(m_savedText);
}

bool CFontCombo::SelectPrefix(const QString& text) {
    // Ignores case and takes the first match, so a recent entry wins over the ordinary ones.
    const int found = findText(text, Qt::MatchStartsWith);
    if (found < 0)
        return false;
    setCurrentIndex(found);
    return true;
}

QString CFontCombo::GetSelectedEntry() const {
    const int entry = findText(currentText(), Qt::MatchFixedString);
    return entry < 0 ? QString() : itemText(entry);
}

void CFontCombo::UpdatePreview() {
    QAbstractItemView* list = view();
    const int selected = list->currentIndex().row();
    if (!list->isVisible() || selected < 0)
        return;
    const int first = list->indexAt(QPoint(1, 1)).row();
    const int height = list->sizeHintForRow(0);
    if (first < 0 || height <= 0 || selected < first)
        return;
    const QRect area = list->viewport()->rect();
    // Assumes rows as tall as the first: 100 pixels with rows of 16 and first 10 give (100 - 16) /
    // 16 + 10 = 15, the last row shown whole.
    const int lastVisible = (area.height() - height) / height + first;
    if (selected > lastVisible)
        return;
    const QPoint corner = list->viewport()->mapToGlobal(area.topRight());
    // The y passed is the lower edge of the selected row: row 12 with first 10 lies 3 row heights
    // down.
    m_tip.ShowTips(corner.x() + 5, corner.y() + height * (selected - first + 1), itemText(selected));
}

void CFontCombo::hidePopup() {
    QComboBox::hidePopup();
    // The text is put right before it is judged, so a rejected name never enters the recent group.
    SetCurrentFont();
    if (currentIndex() >= 0 && findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        SetFontInUse(currentText());
    // UpdatePreview leaves a tip alone once the list is closed, so it is hidden here.
    m_tip.hide();
}

void CFontCombo::focusInEvent(QFocusEvent* event) {
    // Focus returning from the popup is not a new visit; saving then would lose the text to fall
    // back to.
    if (event->reason() != Qt::PopupFocusReason)
        m_savedText = currentText();
    QComboBox::focusInEvent(event);
}

void CFontCombo::focusOutEvent(QFocusEvent* event) {
    // Opening the list also takes the focus; the text stays until the list closes.
    if (event->reason() != Qt::PopupFocusReason)
        SetCurrentFont();
    QComboBox::focusOutEvent(event);
}
