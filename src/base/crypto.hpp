#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Bytes are held in strings.
namespace orlimar {

// Unguessable bytes from the operating system.
std::string SecretBytes(std::size_t count);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);
// Takes the same time wherever the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace orlimar
