#include "Shell/COutputBar.h"

#include "Shell/AStatusBar.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/COutputEdit.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QApplication>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <utility>

COutputBar::COutputBar(QWidget* parent) : QDockWidget(Strings::load(StringId::OutputCaption), parent) {
    setObjectName(QStringLiteral("Korvane_Output"));
}

void COutputBar::BuildSheets() {
    if (m_sheets != nullptr) {
        return;
    }
    m_sheets = new QTabWidget(this);
    m_output = new COutputEdit(m_sheets);
    m_find = new COutputEdit(m_sheets);
    m_output->setObjectName(QStringLiteral("OutputEdit"));
    m_find->setObjectName(QStringLiteral("FindEdit"));
    m_sheets->setTabPosition(QTabWidget::South);
    m_sheets->setDocumentMode(true);
    m_sheets->addTab(m_output, Strings::load(StringId::OutputCaption));
    m_sheets->addTab(m_find, Strings::load(StringId::FindInFilesCaption));
    m_sheets->setCurrentWidget(m_output);
    setWidget(m_sheets);

    for (COutputEdit* edit : {m_output, m_find}) {
        connect(edit, &COutputEdit::clearRequested, this, &COutputBar::clearRequested);
        connect(edit, &COutputEdit::toggleRequested, this, [this] { setVisible(!isVisible()); });
    }
    connect(m_output, &COutputEdit::rowDoubleClicked, this, &COutputBar::OnLButtonDblClk);
}

COutputEdit* COutputBar::GetOutputEdit() {
    BuildSheets();
    return m_output;
}

COutputEdit* COutputBar::GetFindEdit() {
    BuildSheets();
    return m_find;
}

QTabWidget* COutputBar::GetSheets() {
    BuildSheets();
    return m_sheets;
}

void COutputBar::setVisible(bool visible) {
    if (visible) {
        BuildSheets();
    }
    QDockWidget::setVisible(visible);
}

void COutputBar::AppendLine(const OutputLine& line) {
    OutputLine filtered = line;
    filtered.text = OutputLines::FilterTheText(line.text);
    m_lines.Append(filtered);
    COutputEdit* output = GetOutputEdit();
    output->appendPlainText(filtered.text);
    output->verticalScrollBar()->setValue(output->verticalScrollBar()->maximum());
}

void COutputBar::ClearLines() {
    if (m_output != nullptr) {
        m_output->clear();
    }
    m_lines.Clear();
    if (AStatusBar* status = CKorvaneApp::GetStatusBar(); status != nullptr) {
        status->ClearErrorHasBeenSet();
    }
}

void COutputBar::SetNewFont(const QString& face, int points) {
    if (face.isEmpty() || points <= 0) {
        return;
    }
    QFont font(face);
    font.setPointSize(points);
    if (!isVisible() || m_output == nullptr) {
        m_hiddenFont = font;
        return;
    }
    m_hiddenFont.reset();
    m_output->setFont(font);
}

void COutputBar::showEvent(QShowEvent* event) {
    if (m_hiddenFont && m_output != nullptr) {
        m_output->setFont(*std::exchange(m_hiddenFont, std::nullopt));
    }
    QDockWidget::showEvent(event);
}

void COutputBar::OnLButtonDblClk(int row) {
    const int number = row + OutputLines::FirstNumber;
    const OutputLineFields fields = m_lines.FieldsOf(number);
    if (!fields.CanOpen()) {
        QApplication::beep();
        return;
    }
    QString text = m_output->document()->findBlockByNumber(row).text();
    while (!text.isEmpty() && text.back().isSpace()) {
        text.chop(1);
    }
    AStatusBar* status = CKorvaneApp::GetStatusBar();
    if (status != nullptr) {
        status->SetErrorText(text, 1);
    }
    if (m_dispatcher && m_dispatcher(fields)) {
        if (CKorvaneApp* app = CKorvaneApp::Instance(); app != nullptr) {
            app->State().SetOpenByErrorDoubleClick(1);
        }
    }
    if (status != nullptr) {
        status->SetErrorText(text, 1);
    }
}
