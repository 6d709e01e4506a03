#pragma once
#include "platform/storage/FaultyFileSystem.h"
#include "platform/storage/Storage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace storage_test {

/// A fresh data folder a test, on the real disk, seen through a disk that counts and fails on demand.
struct StorageFixture : ::testing::Test {
    pf::Path root = MakeRoot();
    pf::Path folder = root / "data";
    std::shared_ptr<pf::FaultyFileSystem> disk =
        std::make_shared<pf::FaultyFileSystem>(pf::PosixFileSystem());
    pf::Storage storage{folder, disk};

    ~StorageFixture() override { std::filesystem::remove_all(root); }

    /// The folder as the next launch finds it: a new storage on the plain disk.
    pf::Storage Relaunch() const { return pf::Storage(folder); }

    pf::Bytes RawFile(const std::string& name) const { return *pf::PosixFileSystem()->Read(folder / name); }
    void PutRaw(const std::string& name, const pf::Bytes& content) const {
        std::filesystem::create_directories(folder);
        pf::PosixFileSystem()->Write(folder / name, content);
    }

    /// Runs `read` and returns the fault it reported; fails the test when it reported none.
    template <class Read> static pf::StorageFault FaultOf(Read&& read) {
        try {
            read();
        } catch (const pf::StorageError& error) {
            return error.fault;
        }
        ADD_FAILURE() << "no error reported";
        return pf::StorageFault::Io;
    }

private:
    static pf::Path MakeRoot() {
        std::string pattern = (std::filesystem::temp_directory_path() / "storage-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        return pattern;
    }
};

} // namespace storage_test
