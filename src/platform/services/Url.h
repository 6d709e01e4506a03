#pragma once
#include <string>
#include <string_view>

namespace pf {

/// Percent-escapes text for a link's query or form value: letters, digits and "-._~" stay, every other
/// byte becomes %XX (so a space is %20, and UTF-8 goes byte by byte).
std::string EscapeUrl(std::string_view text);

/// Escapes text as a form value: like `EscapeUrl`, except that a space becomes "+".
std::string EscapeFormValue(std::string_view text);

/// A mailto link to `to` with the subject and body escaped.
std::string MailtoUrl(std::string_view to, std::string_view subject, std::string_view body);

/// Only web pages and mail may be opened: an http, https or mailto address with something after the
/// scheme, and no space or control character anywhere.
bool IsOpenableUrl(std::string_view url);

} // namespace pf
