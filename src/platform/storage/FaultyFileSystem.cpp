/*
 * Wraps another disk and sends each operation through Step, which logs it, counts it and decides
 * whether the planned fault strikes now. If it does not, the call goes on to the wrapped disk. One
 * plan is held at a time. The mutex guards the plan, counts and journal, and is released before
 * the wrapped disk is called.
 */
#include "platform/storage/FaultyFileSystem.h"

namespace pf {

void FaultyFileSystem::FailAt(FileOp op, int nth, Fault fault, std::string file) {
    std::lock_guard lock(mutex_);
    plan_ = Plan{op, nth, fault, std::move(file)};
}

void FaultyFileSystem::ClearFault() {
    std::lock_guard lock(mutex_);
    plan_.reset();
}

int FaultyFileSystem::Count(FileOp op) const {
    std::lock_guard lock(mutex_);
    return counts_[static_cast<std::size_t>(op)];
}

void FaultyFileSystem::ResetCounts() {
    std::lock_guard lock(mutex_);
    counts_.fill(0);
    // The plan goes too, so FailAt has to come after ResetCounts.
    plan_.reset();
    journal_.clear();
}

std::vector<std::string> FaultyFileSystem::Journal() const {
    std::lock_guard lock(mutex_);
    return journal_;
}

std::optional<FaultyFileSystem::Fault> FaultyFileSystem::Step(FileOp op, const Path& path) {
    std::lock_guard lock(mutex_);
    // Logging and counting come before the decision, so a failed operation shows up in both.
    journal_.push_back(std::string(FileOpName(op)) + " " + path.filename().string());
    ++counts_[static_cast<std::size_t>(op)];
    if (!plan_ || plan_->op != op) return std::nullopt;
    if (!plan_->file.empty() && path.filename() != plan_->file) return std::nullopt;
    // With nth 2 the first match lowers left to 1 and passes, and the second lowers it to 0 and
    // fails.
    if (--plan_->left > 0) return std::nullopt;
    Fault fault = plan_->fault;
    // A plan strikes once, so later operations, such as removing a temporary after the failure,
    // run normally.
    plan_.reset();
    return fault;
}

void FaultyFileSystem::Fail(FileOp op, Fault fault) {
    // Handlers for StorageError do not catch a kill, so Storage::Replace skips its cleanup and the
    // temporary stays.
    if (fault == Fault::Kill) throw SimulatedKill{op};
    throw StorageError(StorageFault::Io, std::string("planned failure of ") + FileOpName(op));
}

void FaultyFileSystem::Pass(FileOp op, const Path& path) {
    if (auto fault = Step(op, path)) Fail(op, *fault);
}

std::optional<Bytes> FaultyFileSystem::Read(const Path& file) {
    Pass(FileOp::Read, file);
    return disk_->Read(file);
}

void FaultyFileSystem::Write(const Path& file, std::span<const std::uint8_t> content) {
    if (auto fault = Step(FileOp::Write, file)) {
        // Half is rounded down, so 7 bytes leave 3 behind.
        disk_->Write(file, content.first(content.size() / 2));
        Fail(FileOp::Write, *fault);
    }
    disk_->Write(file, content);
}

void FaultyFileSystem::Sync(const Path& fileOrFolder) {
    Pass(FileOp::Sync, fileOrFolder);
    disk_->Sync(fileOrFolder);
}

void FaultyFileSystem::Rename(const Path& from, const Path& to) {
    Pass(FileOp::Rename, from);
    disk_->Rename(from, to);
}

bool FaultyFileSystem::Remove(const Path& file) {
    Pass(FileOp::Remove, file);
    return disk_->Remove(file);
}

bool FaultyFileSystem::Exists(const Path& file) {
    Pass(FileOp::Exists, file);
    return disk_->Exists(file);
}

std::vector<std::string> FaultyFileSystem::List(const Path& folder) {
    Pass(FileOp::List, folder);
    return disk_->List(folder);
}

void FaultyFileSystem::CreateFolder(const Path& folder) {
    Pass(FileOp::CreateFolder, folder);
    disk_->CreateFolder(folder);
}

} // namespace pf
