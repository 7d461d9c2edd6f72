/*
 * Keeps the donation picture once loaded, retrying while loading yields none.
 */
#include "windows/about/DonatePayPal.h"

#include "framework/ui/Picture.h"

std::shared_ptr<Picture> DonatePayPal()
{
    static std::shared_ptr<Picture> pic;
    if (!pic) pic = Picture::OpenFilesFromApp({"DonatePayPal.png"});
    return pic;
}
