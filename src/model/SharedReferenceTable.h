// SharedReferenceTable: one loaded copy of a reference table per file, shared by every lookup that holds it.
#pragma once
#include <wx/filename.h>
#include <wx/string.h>

#include <sys/stat.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "model/PictureLoader.h"

// Both aircraft lists look up the same files ("hex/Countries.csv", "airliners/Airliners.csv").
// The first lookup built loads a file; a lookup built while that one lives takes the
// same table, so each file is read (and each of its pictures loaded) once. The table
// goes with its last holder. A file changed in between (another size or time), or
// another picture loader, makes a table of its own.
template <class Table>
class SharedReferenceTable
{
public:
    using Loader = std::function<std::shared_ptr<Table>()>;

    // The loaded table of the file at path (relative to the working directory).
    static std::shared_ptr<const Table> Get(const wxString& path, const Loader& load)
    {
        const Key key = KeyOf(path);
        std::lock_guard<std::mutex> lock(Mutex());
        auto& tables = Tables();
        for (auto it = tables.begin(); it != tables.end();)
            it = it->second.expired() ? tables.erase(it) : std::next(it);
        if (auto found = tables.find(key); found != tables.end())
            if (std::shared_ptr<const Table> table = found->second.lock())
                return table;
        std::shared_ptr<const Table> table = load();
        tables[key] = table;
        return table;
    }

private:
    // The absolute path, the file's size and time, and the picture loader.
    using Key = std::tuple<wxString, long long, long long, long long, const void*>;

    static Key KeyOf(const wxString& path)
    {
        wxFileName name(path);
        name.MakeAbsolute();
        struct stat info = {};
        if (stat(path.fn_str(), &info) != 0)
            return Key(name.GetFullPath(), -1, 0, 0, PictureLoader::Installed());
        return Key(name.GetFullPath(), static_cast<long long>(info.st_size),
                   static_cast<long long>(info.st_mtim.tv_sec), static_cast<long long>(info.st_mtim.tv_nsec),
                   PictureLoader::Installed());
    }
    static std::map<Key, std::weak_ptr<const Table>>& Tables()
    {
        static std::map<Key, std::weak_ptr<const Table>> tables;
        return tables;
    }
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
};
