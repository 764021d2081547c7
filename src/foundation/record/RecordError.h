#pragma once

#include <stdexcept>

namespace redoubt {

/// A player record, or a piece of one, cannot be read.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace redoubt
