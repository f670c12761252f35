#pragma once

#include <filesystem>
#include <optional>

#include "platform/storage/Database.h"

namespace dunkora {

/// A database in the data folder that every profile, and so several running games, may use at once.
/// It is opened at first use, on the thread that uses it. A damaged file, or one not of the schema's shape, is moved
/// aside and begun afresh; any other failure leaves the file alone.
class SharedDatabase {
public:
    /// `schema` creates whichever tables are missing.
    SharedDatabase(std::filesystem::path file, const char* schema) : file_(std::move(file)), schema_(schema) {}

    /// Throws DatabaseError if the file cannot be opened; the next use tries again.
    Database* operator->();

private:
    Database Open() const;

    std::filesystem::path file_;
    const char* schema_;
    std::optional<Database> database_;
};

}  // namespace dunkora
