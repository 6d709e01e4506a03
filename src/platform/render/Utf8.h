#pragma once
#include <string>
#include <string_view>

namespace pf {

/// The code points of UTF-8 text; a malformed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

} // namespace pf
