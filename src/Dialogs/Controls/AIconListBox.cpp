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

void AIconListBox::SelectTheItem(const QString& text) {
    const int found = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
        setCurrentIndex(found);
}

QIcon AIconListBox::IconFor(int imageIndex) {
    return provider() ? provider()(imageIndex) : QIcon();
}
