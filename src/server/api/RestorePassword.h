#pragma once

#include <string>
#include <string_view>

#include "server/storage/PasswordKey.h"

namespace redoubt {

/// Nine random digits, the first of them not 0, because the game handles the password as an integer.
std::string NewRestorePassword();

/// A fresh salt and the hash under it, keyed, as one text. Slow on purpose: keep it out of transactions.
std::string HashPassword(std::string_view password, const PasswordKey& key);

/// Takes the same time wherever a wrong password's hash differs.
bool PasswordMatches(std::string_view password, std::string_view storedHash, const PasswordKey& key);

} // namespace redoubt
