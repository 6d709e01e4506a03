#pragma once
#include "platform/core/Event.h"
#include "platform/core/Worker.h"
#include "platform/storage/Storage.h"
#include "save/SaveFileHandler.h"
#include "save/SessionSnapshot.h"
#include "session/ground/BrkRect.h"

#include <atomic>
#include <exception>
#include <memory>

namespace delvari {

/// One chunk's mask as an autosave gathers it, a slice a frame. Mining, a split or a crop may change the
/// mask meanwhile; `Finish` copies those changes again, so that the record holds the mask of one frame.
class GatheredMask {
public:
    /// Pixels copied a frame, after the first frame's single pixel.
    static constexpr std::size_t slice = 500;

    explicit GatheredMask(BrkDestructible& mask);
    GatheredMask(GatheredMask&& other) noexcept;
    GatheredMask& operator=(GatheredMask&&) = delete;
    ~GatheredMask();
    /// Copies the next slice; true once every pixel is copied.
    bool CopyNextSlice();
    bool Gathers(const BrkDestructible& mask) const { return mask_.get() == &mask; }
    /// The record as the mask is now: the changed rectangle copied again, or the whole mask when its size
    /// or place changed. Main thread, in the frame the world is taken.
    GroundDestructionInformation Finish();

private:
    struct Changes {
        BrkRect rect;
        bool whole = false;
    };
    bool SameGeometry() const;
    void CopyRect(const BrkRect& rect);

    pf::Ref<BrkDestructible> mask_;
    GroundDestructionInformation record_;
    std::size_t next_ = 0;
    /// Where the mask's listeners write: it stays in place when the gathering moves.
    std::unique_ptr<Changes> changes_ = std::make_unique<Changes>();
    pf::ListenerId modified_ = 0, rebuilt_ = 0;
};

/// An autosave's worker and what it writes. It touches no world: only its own copies.
struct SaveFileHandler::AutosaveJob {
    AutosaveJob(const pf::Storage& storage, SaveFileSet files, SessionSnapshot snapshot)
        : storage(storage), files(std::move(files)), snapshot(std::move(snapshot)) {}
    ~AutosaveJob() { Join(); }

    /// Hands the write and rotation to `worker`; the job lives until the worker is done with it.
    static void Start(const std::shared_ptr<AutosaveJob>& job, pf::Worker& worker);
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    /// Waits for the worker to finish this job, if it was handed one.
    void Join() {
        if (started_) finished_.wait(false, std::memory_order_acquire);
    }

    pf::Storage storage;
    SaveFileSet files;
    SessionSnapshot snapshot;
    SaveOutcome outcome;        ///< Read once `finished`.
    std::exception_ptr escaped; ///< What stopped the worker other than a save failure.

private:
    void SaveStuff_async();
    std::atomic<bool> finished_ = false;
    bool started_ = false;
};

} // namespace delvari
