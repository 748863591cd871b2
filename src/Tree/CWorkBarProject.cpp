#include "Tree/CWorkBar.h"
#include "Tree/WorkBarProject.h"

int CWorkBar::SaveProject() {
    return WorkBarProject(*this).SaveProject();
}

int CWorkBar::OpenProject(const QString& path) {
    return WorkBarProject(*this).OpenProject(path);
}
