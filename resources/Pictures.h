#pragma once

#include <string>

// The launcher's pictures, embedded as Qt resources.
namespace Pictures {

// 543 x 315 pixels, 24 bits per pixel: the main window's background.
std::string background();
// 32 x 32 and 16 x 16 pixels, 16 colours: the program's icon.
std::string icon();

}  // namespace Pictures
