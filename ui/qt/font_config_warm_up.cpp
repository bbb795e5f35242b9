#include "font_config_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace orvex {

// fontconfig loads its default configuration once per process, safely from
// any thread.
FontConfigWarmUp::FontConfigWarmUp()
    : thread_([] { FcInit(); })
{
}

void FontConfigWarmUp::finish()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace orvex
