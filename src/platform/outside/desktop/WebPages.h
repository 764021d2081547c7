#pragma once

#include <string>
#include <string_view>

// The addresses of store and social pages. Ids come from the downloaded database, so they are escaped. One that is
// empty or holds "example" or "placeholder" is nobody's, and leads to example.com.
namespace redoubt {

std::string StorePage(std::string_view store, std::string_view bundleId);
std::string CataloguePage(std::string_view store, std::string_view developerOrBundleId);
std::string TelegramPage(std::string_view id);
std::string InstagramPage(std::string_view id);

} // namespace redoubt
