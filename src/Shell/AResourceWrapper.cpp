#include "Shell/AResourceWrapper.h"

#include "platform/Strings.h"

QString AResourceWrapper::LoadStringA(int id) const {
    return Strings::load(id);
}
