// The length of a clip from its file's headers, without decoding it.
#include "platform/audio/Sound.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace pf {
namespace {

// Builds the number from its highest byte down, so the result does not depend on the machine's
// byte order: 44 AC 00 00 in hex gives 44100.
template <class T> T Little(const unsigned char* p) {
    T value = 0;
    for (std::size_t i = sizeof(T); i-- > 0;)
        value = static_cast<T>((value << 8) | p[i]);
    return value;
}

/// An Ogg Vorbis file: the sample rate of its identification header, and the granule position (the
/// samples played) of its last page.
float OggSeconds(const std::vector<unsigned char>& head, std::ifstream& in, std::streamoff size) {
    constexpr std::array<unsigned char, 7> vorbis{1, 'v', 'o', 'r', 'b', 'i', 's'};
    auto at = std::search(head.begin(), head.end(), vorbis.begin(), vorbis.end());
    // Covers a missing header too, as the search then returns the end and the distance is 0. The
    // rate takes bytes 12 to 15.
    if (std::distance(at, head.end()) < 16) return 0;
    const auto rate = Little<std::uint32_t>(&*at + 12);
    constexpr std::streamoff tailBytes = 65536;
    const std::streamoff start = size > tailBytes ? size - tailBytes : 0;
    // Reading the head of a file under 4096 bytes sets the stream's fail bit, and the seek would
    // then do nothing.
    in.clear();
    in.seekg(start);
    std::vector<unsigned char> tail((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Goes backward, so the first match is the last page. Starting short of the end keeps the
    // eight bytes at i + 6 inside the tail.
    for (std::size_t i = tail.size() >= 14 ? tail.size() - 14 : 0; i-- > 0;)
        if (std::memcmp(&tail[i], "OggS", 4) == 0) {
            const auto granule = Little<std::uint64_t>(&tail[i + 6]);
            // 132300 samples at a rate of 44100 make 3 seconds.
            return rate ? static_cast<float>(static_cast<double>(granule) / rate) : 0;
        }
    return 0;
}

// Walks the chunks after the 12-byte RIFF header and divides the data size by the byte rate:
// 176400 bytes at 88200 a second last 2 seconds. It gives 0 if the data chunk comes before the
// format or starts beyond the bytes read.
float WavSeconds(const std::vector<unsigned char>& head) {
    std::uint32_t byteRate = 0;
    for (std::size_t i = 12; i + 8 <= head.size();) {
        const auto chunk = Little<std::uint32_t>(&head[i + 4]);
        if (std::memcmp(&head[i], "fmt ", 4) == 0 && i + 20 <= head.size())
            byteRate = Little<std::uint32_t>(&head[i + 16]);
        if (std::memcmp(&head[i], "data", 4) == 0) return byteRate ? static_cast<float>(chunk) / byteRate : 0;
        i += 8 + chunk + (chunk & 1);
    }
    return 0;
}

} // namespace

// Tells the format by the file's first bytes, not its extension; 0 for a file that cannot be
// opened or is neither kind.
float ClipSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return 0;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    std::vector<unsigned char> head(4096);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (head.size() >= 4 && std::memcmp(head.data(), "OggS", 4) == 0) return OggSeconds(head, in, size);
    if (head.size() >= 12 && std::memcmp(head.data(), "RIFF", 4) == 0 &&
        std::memcmp(&head[8], "WAVE", 4) == 0)
        return WavSeconds(head);
    return 0;
}

} // namespace pf
