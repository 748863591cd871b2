#include "Shell/ADocTemplates.h"

#include "DBUtilities/AUtil.h"
#include "Tree/HandOverState.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QCoreApplication>

namespace {

constexpr int MinimumFreePercent = 10;

QString kindName(const DocTemplateRow& row) {
    QString name = QString::fromLatin1(row.documentName).trimmed();
    if (name.endsWith(u':')) {
        name.chop(1);
    }
    name = name.trimmed();
    return name.isEmpty() ? QString::fromLatin1(row.view) : name;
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

bool ADocTemplates::Open(TemplateKind kind, const QString* path, HandOverState& state) const {
    if (AUtil().CheckMemory(MinimumFreePercent) == 0) {
        MessageBox::showMessage(Strings::load(StringId::NoMoreMemory));
        return false;
    }
    const DocTemplateRow& row = DocTemplateRowOf(kind);
    const Opener& opener = m_openers[static_cast<std::size_t>(kind)];
    if (!opener) {
        MessageBox::showMessage(QCoreApplication::translate(
                                    "ADocTemplates", "The window \"%1\" cannot be opened in this version.")
                                    .arg(kindName(row)));
        return false;
    }
    if (row.wideMargin) {
        state.SetBigMarginAllowed(1);
    }
    opener(path);
    return true;
}
