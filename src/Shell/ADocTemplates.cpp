#include "Shell/ADocTemplates.h"

#include "DBUtilities/AUtil.h"
#include "Tree/HandOverState.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QCoreApplication>

namespace {

constexpr int MinimumFreePercent = 10;

// Says that the kind's window cannot open because the part of the program that brings it is
// missing, naming the file the user asked for.
void ReportMissingPart(const DocTemplateRow& row, const QString* path) {
    const QString part = QCoreApplication::translate("ADocTemplates", row.part);
    if (path != nullptr && !path->isEmpty()) {
        MessageBox::showMessage(
            QCoreApplication::translate("ADocTemplates",
                                        "The file \"%1\" cannot be opened: %2 is not part of this version "
                                        "of KorvaneSQL.")
                .arg(*path, part));
        return;
    }
    MessageBox::showMessage(
        QCoreApplication::translate(
            "ADocTemplates", "The window cannot be opened: %1 is not part of this version of KorvaneSQL.")
            .arg(part));
}

} // namespace

void ADocTemplates::RegisterAll() {
    for (const DocTemplateRow& row : DocTemplateRows()) {
        AddTemplate(&row);
    }
}

bool ADocTemplates::AddTemplate(const DocTemplateRow* row) {
    if (m_last + 1 >= Capacity) {
        MessageBox::showMessage(
            QCoreApplication::translate("ADocTemplates", "More than 1024 templates registered !!!"));
        return false;
    }
    m_templates[static_cast<std::size_t>(++m_last)] = row;
    return true;
}

const DocTemplateRow* ADocTemplates::GetTemplate(int index) const {
    if (index < 0 || index > m_last) {
        return nullptr;
    }
    return m_templates[static_cast<std::size_t>(index)];
}

void ADocTemplates::SetOpener(TemplateKind kind, Opener opener) {
    m_openers[static_cast<std::size_t>(kind)] = std::move(opener);
}

bool ADocTemplates::HasOpener(TemplateKind kind) const {
    return static_cast<bool>(m_openers[static_cast<std::size_t>(kind)]);
}

bool ADocTemplates::Open(TemplateKind kind, const QString* path, HandOverState& state,
                         const QString* askedFile) const {
    if (AUtil().CheckMemory(MinimumFreePercent) == 0) {
        MessageBox::showMessage(Strings::load(StringId::NoMoreMemory));
        return false;
    }
    const DocTemplateRow& row = DocTemplateRowOf(kind);
    const Opener& opener = m_openers[static_cast<std::size_t>(kind)];
    if (!opener) {
        ReportMissingPart(row, askedFile != nullptr ? askedFile : path);
        return false;
    }
    if (row.wideMargin) {
        state.SetBigMarginAllowed(1);
    }
    return opener(path);
}
