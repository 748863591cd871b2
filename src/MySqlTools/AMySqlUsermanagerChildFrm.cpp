#include "MySqlTools/AMySqlUsermanagerChildFrm.h"

AMySqlUsermanagerChildFrm::AMySqlUsermanagerChildFrm(QWidget* parent) : AChildFrm(parent) {
    AddEditToolBar();
}
