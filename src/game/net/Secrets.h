#pragma once

#include <string>

namespace redoubt {

/// The text with the account's restore code blanked out of every restore path in it, so that it may be logged.
std::string HideRestoreCode(std::string text);

} // namespace redoubt
