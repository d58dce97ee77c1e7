// FullDiskVfs: a stand-in for SQLite's file system whose writes fail as on a full disk, while the test says so.
#pragma once
#include <sqlite3.h>

#include <atomic>
#include <cstring>

// Registered as the default for its lifetime, so every connection opened meanwhile
// (the program's own, its checkpoint thread's) goes through it. Everything is handed
// to the file system that was the default before, except that while Fill() holds,
// every write and every growth of a file fails with SQLITE_FULL, as write() with
// ENOSPC does, wherever SQLite writes: journal, write-ahead log or the file itself.
class FullDiskVfs
{
public:
    FullDiskVfs()
    {
        m_inner = sqlite3_vfs_find(nullptr);
        std::memcpy(&m_vfs, m_inner, sizeof m_vfs);
        m_vfs.zName = "skyloom-full-disk";
        m_vfs.pNext = nullptr;
        m_vfs.pAppData = this;
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + m_inner->szOsFile;
        m_vfs.xOpen = Open;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~FullDiskVfs()
    {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(m_inner, 1);
    }
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    // The disk is full from now on, or has room again.
    void Fill(bool full)
    {
        s_refused = 0;
        s_full = full;
    }
    // Writes refused since the disk filled.
    static long Refused() { return s_refused; }

private:
    struct File
    {
        sqlite3_file base;
        sqlite3_file* inner;
    };

    static sqlite3_file* Inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->inner; }

    static bool Refuse()
    {
        if (!s_full)
            return false;
        ++s_refused;
        return true;
    }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* self = static_cast<FullDiskVfs*>(vfs->pAppData);
        File* shim = reinterpret_cast<File*>(file);
        shim->base.pMethods = nullptr;
        shim->inner = reinterpret_cast<sqlite3_file*>(shim + 1);
        const int rc = self->m_inner->xOpen(self->m_inner, name, shim->inner, flags, outFlags);
        // A file SQLite must close again (pMethods set, even after a failure) is closed through us.
        if (shim->inner->pMethods)
            shim->base.pMethods = &kMethods;
        return rc;
    }

    static int Close(sqlite3_file* f) { return Inner(f)->pMethods->xClose(Inner(f)); }
    static int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset)
    {
        return Inner(f)->pMethods->xRead(Inner(f), data, amount, offset);
    }
    static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset)
    {
        if (Refuse())
            return SQLITE_FULL;
        return Inner(f)->pMethods->xWrite(Inner(f), data, amount, offset);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size)
    {
        return Inner(f)->pMethods->xTruncate(Inner(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) { return Inner(f)->pMethods->xSync(Inner(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Inner(f)->pMethods->xFileSize(Inner(f), size); }
    static int Lock(sqlite3_file* f, int level) { return Inner(f)->pMethods->xLock(Inner(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return Inner(f)->pMethods->xUnlock(Inner(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out)
    {
        return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg)
    {
        // Growing a file ahead of its writes takes room too.
        if (op == SQLITE_FCNTL_SIZE_HINT && Refuse())
            return SQLITE_FULL;
        return Inner(f)->pMethods->xFileControl(Inner(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); }
    static int DeviceCharacteristics(sqlite3_file* f)
    {
        return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f));
    }
    static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
    {
        return Inner(f)->pMethods->xShmMap(Inner(f), region, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags)
    {
        return Inner(f)->pMethods->xShmLock(Inner(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Inner(f)->pMethods->xShmUnmap(Inner(f), deleteFlag); }
    // Memory mapping is left out (version 2 methods): every read and write comes here.

    static inline const sqlite3_io_methods kMethods = {
        .iVersion = 2,
        .xClose = Close,
        .xRead = Read,
        .xWrite = Write,
        .xTruncate = Truncate,
        .xSync = Sync,
        .xFileSize = FileSize,
        .xLock = Lock,
        .xUnlock = Unlock,
        .xCheckReservedLock = CheckReservedLock,
        .xFileControl = FileControl,
        .xSectorSize = SectorSize,
        .xDeviceCharacteristics = DeviceCharacteristics,
        .xShmMap = ShmMap,
        .xShmLock = ShmLock,
        .xShmBarrier = ShmBarrier,
        .xShmUnmap = ShmUnmap,
        .xFetch = nullptr,
        .xUnfetch = nullptr,
    };
    static inline std::atomic<bool> s_full{false};
    static inline std::atomic<long> s_refused{0};

    sqlite3_vfs m_vfs{};
    sqlite3_vfs* m_inner = nullptr;
};
