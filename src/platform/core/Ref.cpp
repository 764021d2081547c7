/*
 * Throws on behalf of Ref's operator*, which calls it when the target's life has expired.
 */
#include "platform/core/Ref.h"

#include <stdexcept>

namespace redoubt {

void ThrowEmptyRef() {
    throw std::logic_error("followed a reference that is unset or whose target was destroyed");
}

} // namespace redoubt
