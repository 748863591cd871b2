#include "platform/gui/FontConfigurationPreload.h"

#include <fontconfig/fontconfig.h>

FontConfigurationPreload::FontConfigurationPreload() : m_loading([] { FcInit(); }) {}

FontConfigurationPreload::~FontConfigurationPreload() {
    m_loading.join();
}
