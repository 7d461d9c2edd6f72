#pragma once
#include <memory>

class Picture;

// The donation picture supplied with the program, loaded once a load has
// succeeded and shared by every About window after that; nullptr while it
// cannot be loaded, so the next About window built tries again.
std::shared_ptr<Picture> DonatePayPal();
