#pragma once

#include <string>
#include <string_view>

// scrypt: each call takes some 32 MB and a tenth of a second, so keep them off the network's thread.
namespace orlimar {

// Salted afresh each time. The result names its cost, so that the cost can be raised later.
std::string HashPassword(std::string_view password);
bool PasswordMatches(std::string_view password, std::string_view stored);

}  // namespace orlimar
