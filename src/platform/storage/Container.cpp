#include "platform/storage/Packing.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <memory>

namespace pf::packing {

namespace {

// A file starts with a mark and a format number, then holds one compressed frame with its checksum.
constexpr std::array<std::uint8_t, 4> Mark{'P', 'F', 'S', 'V'};
constexpr std::uint8_t Format = 1;
constexpr std::size_t HeaderSize = Mark.size() + 1;
constexpr int CompressionLevel = 3;
// A frame claiming more than this is damage, not a save: refuse it before allocating.
constexpr unsigned long long MaxPayload = 256ull << 20;
// In the frame header descriptor, the byte after the frame's magic number.
constexpr std::uint8_t ChecksumFlag = 1 << 2;

struct FreeCompressor {
    void operator()(ZSTD_CCtx* c) const { ZSTD_freeCCtx(c); }
};
struct FreeDecompressor {
    void operator()(ZSTD_DCtx* d) const { ZSTD_freeDCtx(d); }
};

[[noreturn]] void Corrupt(const std::string& why) { throw StorageError(StorageFault::Corrupt, why); }

void CheckZstd(std::size_t result, const char* during) {
    if (ZSTD_isError(result)) Corrupt(std::string(during) + ": " + ZSTD_getErrorName(result));
}

/// The frame's content size, after checking it is one whole frame that carries a checksum.
std::size_t CheckFrame(std::span<const std::uint8_t> frame) {
    constexpr std::size_t magicSize = 4;
    if (frame.size() <= magicSize || !(frame[magicSize] & ChecksumFlag)) Corrupt("frame without checksum");
    std::size_t frameSize = ZSTD_findFrameCompressedSize(frame.data(), frame.size());
    CheckZstd(frameSize, "frame");
    if (frameSize != frame.size()) Corrupt("bytes after the frame");
    unsigned long long size = ZSTD_getFrameContentSize(frame.data(), frame.size());
    if (size == ZSTD_CONTENTSIZE_UNKNOWN || size == ZSTD_CONTENTSIZE_ERROR || size > MaxPayload)
        Corrupt("frame of unknown or impossible size");
    return static_cast<std::size_t>(size);
}

/// Feeds a piece to the compressor, adding what comes out to `out`; the last piece ends the frame.
void Compress(ZSTD_CCtx& compressor, Piece piece, ZSTD_EndDirective mode, Bytes& out) {
    ZSTD_inBuffer in{piece.data(), piece.size(), 0};
    for (;;) {
        std::size_t start = out.size();
        out.resize(start + ZSTD_CStreamOutSize());
        ZSTD_outBuffer buffer{out.data() + start, out.size() - start, 0};
        std::size_t left = ZSTD_compressStream2(&compressor, &buffer, &in, mode);
        if (ZSTD_isError(left)) throw StorageError(StorageFault::Io, ZSTD_getErrorName(left));
        out.resize(start + buffer.pos);
        bool done = mode == ZSTD_e_end ? left == 0 : in.pos == in.size;
        if (done) return;
    }
}

} // namespace

Bytes Seal(std::span<const Piece> payload) {
    std::unique_ptr<ZSTD_CCtx, FreeCompressor> compressor(ZSTD_createCCtx());
    if (!compressor) throw std::bad_alloc();
    std::size_t size = 0;
    for (Piece piece : payload)
        size += piece.size();
    ZSTD_CCtx_setParameter(compressor.get(), ZSTD_c_compressionLevel, CompressionLevel);
    ZSTD_CCtx_setParameter(compressor.get(), ZSTD_c_checksumFlag, 1);
    ZSTD_CCtx_setPledgedSrcSize(compressor.get(), size);

    Bytes file(Mark.begin(), Mark.end());
    file.push_back(Format);
    for (std::size_t i = 0; i < payload.size(); ++i)
        Compress(*compressor, payload[i], i + 1 == payload.size() ? ZSTD_e_end : ZSTD_e_continue, file);
    if (payload.empty()) Compress(*compressor, {}, ZSTD_e_end, file);
    return file;
}

Bytes Unseal(std::span<const std::uint8_t> file) {
    if (file.size() < HeaderSize || !std::equal(Mark.begin(), Mark.end(), file.begin()))
        Corrupt(file.empty() ? "empty file" : "not a save file");
    if (file[Mark.size()] != Format) Corrupt("unknown format " + std::to_string(file[Mark.size()]));

    auto frame = file.subspan(HeaderSize);
    Bytes payload(CheckFrame(frame));
    std::unique_ptr<ZSTD_DCtx, FreeDecompressor> decompressor(ZSTD_createDCtx());
    if (!decompressor) throw std::bad_alloc();
    std::size_t size =
        ZSTD_decompressDCtx(decompressor.get(), payload.data(), payload.size(), frame.data(), frame.size());
    CheckZstd(size, "unpacking");
    if (size != payload.size()) Corrupt("frame shorter than it claims");
    return payload;
}

} // namespace pf::packing
