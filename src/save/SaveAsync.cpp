// The autosave's two halves that need no frames: a mask gathered in slices, and the worker.
#include "save/SaveAsync.h"

#include "session/ground/BrkDestructible.h"

#include <algorithm>
#include <utility>

namespace delvari {

GatheredMask::GatheredMask(BrkDestructible& mask) : mask_(&mask), record_(StartMaskRecord(mask)) {
    Changes* changes = changes_.get();
    modified_ = mask.OnModified.Add([changes](const BrkRect& rect) { changes->rect.Add(rect); });
    rebuilt_ = mask.OnRebuilt.Add([changes] { changes->whole = true; });
}

GatheredMask::GatheredMask(GatheredMask&& other) noexcept
    : mask_(other.mask_), record_(std::move(other.record_)), next_(other.next_),
      changes_(std::move(other.changes_)), modified_(std::exchange(other.modified_, 0)),
      rebuilt_(std::exchange(other.rebuilt_, 0)) {}

GatheredMask::~GatheredMask() {
    // A mask outlives many gatherings: each takes its listeners away, or they would pile up on it.
    if (!mask_ || !modified_) return;
    mask_->OnModified.Remove(modified_);
    mask_->OnRebuilt.Remove(rebuilt_);
}

bool GatheredMask::CopyNextSlice() {
    const std::size_t total = record_.AlphaData.size();
    if (!mask_ || next_ >= total) return true;
    // The first frame copies pixel 0 alone, each later one up to the next multiple of a slice.
    const std::size_t end = next_ == 0 ? 1 : std::min(total, (next_ + slice - 1) / slice * slice + 1);
    next_ = std::max(CopyMaskPixels(*mask_, record_, next_, end - next_), end);
    return next_ >= total;
}

bool GatheredMask::SameGeometry() const {
    const BrkDestructible& mask = *mask_;
    return mask.alphaWidth == record_.AlphaWidth && mask.alphaHeight == record_.AlphaHeight &&
           mask.alphaOffset == record_.AlphaOffset && mask.alphaScale == record_.AlphaScale &&
           mask.alphaData.size() == record_.AlphaData.size();
}

void GatheredMask::CopyRect(const BrkRect& rect) {
    const int width = record_.AlphaWidth;
    const int minX = std::clamp(rect.MinX, 0, width), maxX = std::clamp(rect.MaxX, 0, width);
    const int minY = std::clamp(rect.MinY, 0, record_.AlphaHeight);
    const int maxY = std::clamp(rect.MaxY, 0, record_.AlphaHeight);
    if (minX >= maxX) return;
    for (int y = minY; y < maxY; ++y)
        CopyMaskPixels(*mask_, record_, static_cast<std::size_t>(y) * width + minX,
                       static_cast<std::size_t>(maxX - minX));
}

GroundDestructionInformation GatheredMask::Finish() {
    if (!mask_) return std::move(record_);
    const BrkDestructible& mask = *mask_;
    if (changes_->whole || !SameGeometry() || next_ < record_.AlphaData.size()) {
        record_ = StartMaskRecord(mask);
        CopyMaskPixels(mask, record_, 0, record_.AlphaData.size());
        return std::move(record_);
    }
    // This frame's cuts are announced only at its end.
    BrkRect changed = changes_->rect;
    changed.Add(mask.AlphaModified);
    if (!changed.Empty()) CopyRect(changed);
    return std::move(record_);
}

void SaveFileHandler::AutosaveJob::Start(const std::shared_ptr<AutosaveJob>& job, pf::Worker& worker) {
    job->started_ = true;
    worker.Run([job] { job->SaveStuff_async(); });
}

void SaveFileHandler::AutosaveJob::SaveStuff_async() {
    try {
        outcome = WriteAndRotate(storage, snapshot, files);
    } catch (...) {
        // Not a save failure (those are in the outcome): the main thread rethrows it at the hand-over.
        escaped = std::current_exception();
    }
    finished_.store(true, std::memory_order_release);
    finished_.notify_all();
}

} // namespace delvari
