/*
 * Escapes text for links and decides which addresses may be opened. The escaping functions share
 * `Escape` and differ in the characters they let through; `IsOpenableUrl` inspects an address
 * without changing it.
 */
#include "platform/services/Url.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace pf {
namespace {

bool Unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

std::string Escape(std::string_view text, std::string_view alsoKept) {
    constexpr const char* Hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (Unreserved(c) || alsoKept.find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            // Each half of the byte picks one hex digit: "é" in UTF-8 is C3 A9 and becomes
            // "%C3%A9".
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 0xf];
        }
    }
    return out;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

std::string EscapeUrl(std::string_view text) { return Escape(text, ""); }

std::string EscapeFormValue(std::string_view text) {
    // Spaces are kept for the replacement below, while a real plus has already become %2B: "a + b"
    // gives "a+%2B+b".
    std::string out = Escape(text, " ");
    std::replace(out.begin(), out.end(), ' ', '+');
    return out;
}

std::string MailtoUrl(std::string_view to, std::string_view subject, std::string_view body) {
    return "mailto:" + Escape(to, "@") + "?subject=" + EscapeUrl(subject) + "&body=" + EscapeUrl(body);
}

bool IsOpenableUrl(std::string_view url) {
    const bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        // As a signed char, a UTF-8 byte would be negative and count as a control character.
        const auto u = static_cast<unsigned char>(c);
        return u <= ' ' || u == 0x7f;
    });
    if (!plain) return false;
    constexpr std::array<std::string_view, 3> Schemes{"http://", "https://", "mailto:"};
    return std::any_of(Schemes.begin(), Schemes.end(), [&](std::string_view scheme) {
        return StartsWithNoCase(url, scheme) && url.size() > scheme.size();
    });
}

} // namespace pf
