// The "Fonts and Colors" page (template 241).
#include "Dialogs/Controls/CColorBtn.h"
#include "Dialogs/Controls/CFontCombo.h"
#include "Dialogs/Controls/ColorValue.h"
#include "Settings/OptionsDialog/APropertyPage.h"
#include "Settings/OptionsDialog/OptionsPageIds.h"

#include <QComboBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace OptionsPage;

namespace {

// The syntax colours: button FirstColorButton + row edits option Comments + row.
constexpr const char* colorLabels[] = {
    QT_TRANSLATE_NOOP("APropertyPage", "Comments :"),
    QT_TRANSLATE_NOOP("APropertyPage", "Reserved Keywords :"),
    QT_TRANSLATE_NOOP("APropertyPage", "Strings :"),
    QT_TRANSLATE_NOOP("APropertyPage", "Numbers:"),
    QT_TRANSLATE_NOOP("APropertyPage", "Operator:"),
    QT_TRANSLATE_NOOP("APropertyPage", "Preprocessor:"),
};
static_assert(std::size(colorLabels) == Option::Preprocessors - Option::Comments + 1);

constexpr const char* fontHeights[] = {"8",  "9",  "10", "11", "12", "13", "14", "16",
                                       "18", "20", "22", "24", "26", "28", "30"};

const QString defaultFont = QStringLiteral("Courier");
const QString defaultHeight = QStringLiteral("12");

QComboBox* makeHeightList(int id, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("combo%1").arg(id));
    for (const char* height : fontHeights)
        list->addItem(QString::fromLatin1(height));
    return list;
}

// A font box and its height list in a group of their own.
QGroupBox* makeFontGroup(const QString& title, CFontCombo* font, int fontId, QComboBox* height,
                         QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    font->setParent(group);
    font->setObjectName(QStringLiteral("combo%1").arg(fontId));
    height->setParent(group);
    auto* rows = new QGridLayout(group);
    rows->addWidget(new QLabel(APropertyPage::tr("Fonttype :"), group), 0, 0);
    rows->addWidget(font, 0, 1);
    rows->addWidget(new QLabel(APropertyPage::tr("Fontheight :"), group), 0, 2);
    rows->addWidget(height, 0, 3);
    rows->setColumnStretch(1, 1);
    return group;
}

void selectHeight(QComboBox* list, const QString& height) {
    int found = list->findText(height, Qt::MatchStartsWith);
    if (found < 0)
        found = list->findText(defaultHeight, Qt::MatchStartsWith);
    list->setCurrentIndex(found);
}

// Systems without a font named Courier get the family the font system puts in its place, the
// one an output window asking for "Courier" would show.
void selectFont(CFontCombo* box, const QString& face) {
    if (box->SelectPrefix(face) || box->SelectPrefix(defaultFont))
        return;
    const int substitute = box->findText(QFontInfo(QFont(defaultFont)).family(), Qt::MatchFixedString);
    box->setCurrentIndex(substitute);
    if (substitute < 0)
        box->setEditText(defaultFont);
}

// Typed text that names no entry leaves the option as it was.
void readFont(const CFontCombo* box, QString& option) {
    const QString entry = box->GetSelectedEntry();
    if (!entry.isEmpty())
        option = entry;
}

} // namespace

void APropertyPage::BuildFontsAndColors() {
    m_outputFont = new CFontCombo(this);
    m_outputHeight = makeHeightList(OutputHeightList, this);
    m_editorFont = new CFontCombo(this);
    m_editorHeight = makeHeightList(EditorHeightList, this);

    auto* colors = new QGroupBox(tr("Syntax Highlighting"), this);
    auto* colorRows = new QGridLayout(colors);
    const int perColumn = int(std::size(colorLabels) + 1) / 2;
    for (int i = 0; i < int(m_colorButtons.size()); ++i) {
        auto* button = new CColorBtn(colors);
        button->setObjectName(QStringLiteral("button%1").arg(FirstColorButton + i));
        m_colorButtons.at(std::size_t(i)) = button;
        const int row = i % perColumn;
        const int column = i / perColumn * 3;
        colorRows->addWidget(new QLabel(tr(colorLabels[i]), colors), row, column);
        colorRows->addWidget(button, row, column + 1);
    }
    colorRows->setColumnMinimumWidth(2, 24);
    colorRows->setColumnStretch(2, 1);
    colorRows->setColumnStretch(5, 1);

    auto* page = new QVBoxLayout(this);
    page->addWidget(
        makeFontGroup(tr("Output && Debug Window"), m_outputFont, OutputFontBox, m_outputHeight, this));
    page->addWidget(colors);
    page->addWidget(makeFontGroup(tr("Editor"), m_editorFont, EditorFontBox, m_editorHeight, this));
    page->addStretch();
}

void APropertyPage::InitFontsAndColorsPage() {
    m_outputFont->Initialize();
    m_editorFont->SetOnlyFixedSized(1);
    m_editorFont->Initialize();
    InitializeFontsAndColors();
}

void APropertyPage::InitializeFontsAndColors() {
    selectFont(m_outputFont, m_options[Option::OutputFontType]);
    selectHeight(m_outputHeight, m_options[Option::OutputFontHeight]);
    for (std::size_t i = 0; i < m_colorButtons.size(); ++i)
        m_colorButtons.at(i)->SetColor(ColorValue::parse(m_options[Option::Comments + int(i)]));
    selectFont(m_editorFont, m_options[Option::EditorFontType]);
    selectHeight(m_editorHeight, m_options[Option::EditorFontHeight]);
}

void APropertyPage::ReadFontsAndColors() {
    readFont(m_outputFont, m_options[Option::OutputFontType]);
    m_options[Option::OutputFontHeight] = m_outputHeight->currentText();
    for (std::size_t i = 0; i < m_colorButtons.size(); ++i)
        m_options[Option::Comments + int(i)] = ColorValue::format(m_colorButtons.at(i)->GetColor());
    readFont(m_editorFont, m_options[Option::EditorFontType]);
    m_options[Option::EditorFontHeight] = m_editorHeight->currentText();
}
