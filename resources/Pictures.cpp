/*
 * Supplies fixed paths whose ":/" prefix makes Qt read its compiled-in resources.
 */
#include "Pictures.h"

namespace Pictures {

std::string background() {
    return ":/Lanternhold/background.bmp";
}

std::string icon() {
    return ":/Lanternhold/Lanternhold.ico";
}

}  // namespace Pictures
