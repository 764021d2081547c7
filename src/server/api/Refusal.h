#pragma once

#include <stdexcept>
#include <string>

#include "server/http/ApiMessage.h"

namespace redoubt {

/// The sender is at fault. The reason is one line, and quotes nothing that the sender wrote.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& reason, HttpStatus status = HttpStatus::BadRequest)
        : std::runtime_error(reason), Status(status) {}

    HttpStatus Status;
};

} // namespace redoubt
