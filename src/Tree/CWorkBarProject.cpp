#include "Tree/CWorkBar.h"
#include "Tree/WorkBarProject.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

int CWorkBar::SaveProject() {
    return WorkBarProject(*this).SaveProject();
}

int CWorkBar::OpenProject(const QString& path) {
    return WorkBarProject(*this).OpenProject(path);
}

void CWorkBar::UpdateProjectTitle() {
    QWidget* frame = parentWidget();
    if (frame == nullptr) {
        return;
    }
    const QString title = frame->windowTitle();
    const qsizetype bracket = title.indexOf(u'[');
    const QString name =
        GetProjectName().isEmpty() ? Strings::load(StringId::UnnamedProject) : GetProjectName();
    const QString unsaved = IsProjectSaved() == 0 ? QStringLiteral(" *") : QString();
    const QString newTitle = (bracket >= 0 ? title.left(bracket) : QString()) + u'[' + name + unsaved + u']';
    if (!title.startsWith(newTitle)) {
        frame->setWindowTitle(newTitle);
    }
}

void CWorkBar::RemoveFolderFromProject(ATreeElement* folder) {
    if (folder == nullptr) {
        return;
    }
    DeleteChildElements(folder, true, false);
    SetProjectSaved(0);
    UpdateProjectTitle();
}
