#pragma once
// The MD5 digest (RFC 1321), for the advertising device identifier. Not for anything that needs a
// secure hash.
#include <array>
#include <cstdint>
#include <string_view>

namespace sky {

using Md5Digest = std::array<std::uint8_t, 16>;

Md5Digest md5(std::string_view bytes);

}  // namespace sky
