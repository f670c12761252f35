#pragma once

#include <filesystem>
#include <optional>

#include "platform/storage/Database.h"

namespace dunkora {

/// A database in the data folder that every profile, and so several running games, may use at once.
/// It is opened at first use, on the thread that uses it. A damaged file, or one not of the layout's shape, is moved
/// aside and begun afresh; one of an older layout is brought up to date in place; any other failure, and a store that
/// a newer version of the game laid out, leaves the file alone.
class SharedDatabase {
public:
    SharedDatabase(std::filesystem::path file, const StoreLayout& layout) : file_(std::move(file)), layout_(layout) {}

    /// Throws DatabaseError if the file cannot be opened; the next use tries again.
    Database* operator->();

private:
    Database Open() const;

    std::filesystem::path file_;
    StoreLayout layout_;
    std::optional<Database> database_;
};

}  // namespace dunkora
