#include "Dialogs/Controls/AIconListBox.h"

namespace {

AIconListBox::IconProvider& provider() {
    static AIconListBox::IconProvider current;
    return current;
}

} // namespace

AIconListBox::AIconListBox(QWidget* parent) : QComboBox(parent) {
    setIconSize(QSize(16, 16));
}

AIconListBox::IconProvider AIconListBox::SetIconProvider(IconProvider next) {
    IconProvider previous = std::move(provider());
    provider() = std::move(next);
    return previous;
}

QString AIconListBox::GetTheItem() const {
    return currentIndex() < 0 ? QString() : itemText(currentIndex());
}

int AIconListBox::FindTheItem(const QString& text) const {
    return findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

int AIconListBox::SelectTheItem(const QString& text) {
    const int found = FindTheItem(text);
    if (found >= 0)
        setCurrentIndex(found);
    return found;
}

QIcon AIconListBox::IconFor(int imageIndex) {
    return provider() ? provider()(imageIndex) : QIcon();
}
