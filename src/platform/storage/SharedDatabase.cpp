/*
 * Opens the database at first use and keeps the connection; a failed opening stores nothing, so
 * the next use starts over. A damaged file is moved aside before the second Open, which then finds
 * its path free.
 */
#include "platform/storage/SharedDatabase.h"

#include "platform/storage/DataFolder.h"

namespace dunkora {

Database* SharedDatabase::operator->() {
    if (!database_) {
        try {
            database_ = RetryingReadErrors([this] { return Open(); });
        } catch (const DatabaseError& error) {
            if (!error.ShowsDamage()) throw;
            SetAsideUnreadable(file_, error);
            database_ = Open();
        }
    }
    return &*database_;
}

Database SharedDatabase::Open() const {
    CreatePrivateFolder(file_.parent_path());
    Database database(file_);
    database.Verify(layout_);
    database.UseWriteAheadLog();
    database.Complete(layout_);
    return database;
}

}  // namespace dunkora
