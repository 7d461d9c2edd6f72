#include "framework/runtime/private/FontPreload.h"

#ifdef RAVELOCK_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontPreload::FontPreload()
{
#ifdef RAVELOCK_FONTCONFIG
    // Safe beside Qt: fontconfig keeps one configuration, and a second reader
    // started meanwhile would only read it once more.
    reader_ = std::thread([] { FcInit(); });
#endif
}

FontPreload::~FontPreload()
{
    if (reader_.joinable()) reader_.join();
}
