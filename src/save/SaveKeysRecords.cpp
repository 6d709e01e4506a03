/*
 * Converts scene references and mask pixels to their stored form and back, refusing stored forms
 * that the writing half never produces.
 */
#include "save/SaveKeysRecords.h"

namespace delvari {

pf::Value StoredReference(const std::string& name) { return name.empty() ? pf::Value() : pf::Value(name); }

std::string ReadReference(const pf::Value& value) {
    if (value.IsNull()) return {};
    const auto& name = value.As<std::string>();
    // StoredReference writes null for no object, so an empty string cannot have come from it.
    if (name.empty()) throw pf::StorageError(pf::StorageFault::Malformed, "a reference without a name");
    return name;
}

pf::Bytes PackPixels(const std::vector<BrkPixel>& pixels) {
    pf::Bytes bytes;
    bytes.reserve(pixels.size() * 4);
    for (const BrkPixel& p : pixels)
        bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
    return bytes;
}

std::vector<BrkPixel> UnpackPixels(const pf::Bytes& bytes) {
    // Checked before unpacking: 8 bytes give two pixels, 10 are refused.
    if (bytes.size() % 4 != 0)
        throw pf::StorageError(pf::StorageFault::Malformed, "mask pixels that are not whole");
    std::vector<BrkPixel> pixels(bytes.size() / 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {bytes[4 * i], bytes[4 * i + 1], bytes[4 * i + 2], bytes[4 * i + 3]};
    return pixels;
}

} // namespace delvari
