#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "driver/TemporaryFolder.h"
#include "platform/storage/Database.h"

namespace dunkora {

/// A store as another program may have left it: the statements that made it, and whether they lay it out as the game
/// does.
struct StoreShape {
    const char* name;
    std::string sql;
    bool isOwn;
};

/// Calls `check` with a store of each shape, made anew as `fileName` in a folder of its own.
inline void ForEachShape(std::span<const StoreShape> shapes, const char* fileName,
                         const std::function<void(const std::filesystem::path& folder,
                                                  const std::filesystem::path& file, bool isOwn)>& check) {
    for (const StoreShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / fileName;
        Database(file).Execute(shape.sql.c_str());
        check(folder.Path(), file, shape.isOwn);
    }
}

}  // namespace dunkora
