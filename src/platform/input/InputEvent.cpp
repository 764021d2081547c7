/*
 * Finds a key's caption by its enum value, so captions follow Key's order; the assertion checks
 * only their number.
 */
#include "platform/input/InputEvent.h"

#include <array>

namespace redoubt {

const char* KeyCaption(Key key) {
    static constexpr std::array kCaptions{"W", "A", "S", "D", "R", "C", "Q", "F", "1", "2", "Esc", "LMB", "RMB"};
    static_assert(kCaptions.size() == static_cast<size_t>(Key::Count));
    return kCaptions.at(static_cast<size_t>(key));
}

} // namespace redoubt
