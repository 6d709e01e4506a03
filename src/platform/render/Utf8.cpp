/*
 * Decodes UTF-8 a sequence at a time and replaces what is malformed instead of failing. The lead
 * byte tells how many bytes follow, and that count also picks the payload mask and the lowest code
 * point allowed.
 */
#include "platform/render/Utf8.h"

namespace pf {

namespace {

constexpr char32_t Replacement = 0xfffd;

/// How many bytes follow a lead byte, or -1 when it cannot lead.
int TrailCount(unsigned char lead) {
    if (lead < 0x80) return 0;
    if ((lead & 0xe0) == 0xc0) return 1;
    if ((lead & 0xf0) == 0xe0) return 2;
    if ((lead & 0xf8) == 0xf0) return 3;
    return -1;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    static constexpr char32_t LeadMask[4] = {0x7f, 0x1f, 0x0f, 0x07};
    static constexpr char32_t Shortest[4] = {0, 0x80, 0x800, 0x10000};
    std::u32string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int trail = TrailCount(lead);
        if (trail < 0) {
            decoded.push_back(Replacement);
            continue;
        }
        char32_t cp = lead & LeadMask[trail];
        int read = 0;
        // A byte that does not continue the sequence is left unread and becomes the next lead:
        // 0xe2 0x41 gives a replacement and then 'A'.
        for (; read < trail && i < text.size() && (static_cast<unsigned char>(text[i]) & 0xc0) == 0x80;
             ++read, ++i)
            cp = cp << 6 | (static_cast<unsigned char>(text[i]) & 0x3f);
        // Overlong forms fail here: 0xc0 0x80 decodes to 0, below the 0x80 that two bytes must
        // reach. Surrogates are refused too.
        const bool valid =
            read == trail && cp >= Shortest[trail] && cp <= 0x10ffff && (cp < 0xd800 || cp > 0xdfff);
        decoded.push_back(valid ? cp : Replacement);
    }
    return decoded;
}

} // namespace pf
